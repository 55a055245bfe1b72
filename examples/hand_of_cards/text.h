// Console output is UTF-8; everything COM hands back is UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace hand_of_cards {

std::string utf8(std::wstring_view text);

}  // namespace hand_of_cards
