// Where the 76 pictures stand among the DLL's resources: each is one complete
// BMP file in an RCDATA resource, numbered by its array and element.
#pragma once

namespace trevalo::pictures {

inline constexpr int face_count = 52;
inline constexpr int design_count = 8;

// Resource id of element n: the array's base plus n.
inline constexpr int face_resource_base = 1000;  // imgCard, n = 0 to 51
inline constexpr int back_resource_base = 2000;  // imgBack, n = 0 to 7
inline constexpr int top_resource_base = 3000;   // imgTop, n = 0 to 7
inline constexpr int side_resource_base = 4000;  // imgSide, n = 0 to 7

}  // namespace trevalo::pictures
