// Trevalo.dll registered for the length of a test, the way an installer
// does it: loaded only to call its registration export, then let go, so
// that the platform alone decides when it is loaded afterwards.
#pragma once

#include <windows.h>

namespace reliability {

class registered_server {
public:
    registered_server();
    registered_server(const registered_server&) = delete;
    registered_server& operator=(const registered_server&) = delete;
    ~registered_server();

    bool registered() const { return registered_; }

private:
    bool registered_ = false;
};

// Whether the process has Trevalo.dll loaded as a module now.
bool trevalo_loaded();

}  // namespace reliability
