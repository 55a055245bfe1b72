// The floor each call is set against: an object of the benchmark's own with
// the same interface, whose methods do the least their shape allows.
#pragma once

#include <windows.h>
#include <oaidl.h>
#include <ocidl.h>

#include "cards/card_interface.h"
#include "server/runtime/com_ptr.h"

namespace benchmark {

// The picture getters hand out new references to `picture`; the naming
// methods a freshly allocated string; SetCardStyle stores its value.
// Late-bound calls take the platform's own route, DispInvoke and with it
// ITypeInfo::Invoke over `info`.
runtime::com_ptr<trevalo::_clsCards> new_floor_cards(IPictureDisp& picture, ITypeInfo& info);

}  // namespace benchmark
