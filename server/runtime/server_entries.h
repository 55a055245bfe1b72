// The runtime's side of the four exports of an in-process server.
#pragma once

#include <windows.h>

#include "server/runtime/library_description.h"
#include "server/runtime/module.h"

namespace runtime {

HRESULT can_unload(const library_description& library);
HRESULT class_object(storage_words words, const library_description& library, REFCLSID class_id,
                     REFIID interface_id, void** result);
HRESULT register_server(storage_words words, const library_description& library);
HRESULT unregister_server(storage_words words, const library_description& library);

}  // namespace runtime
