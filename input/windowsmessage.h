#pragma once

#include <cstdint>

// A key message of Windows as the toolkit hands it to native event filters
// ("windows_generic_MSG"): the leading members of the system's MSG, which
// keyrepeats_win.cpp checks against the system's own header. Read in every
// build, so that tests elsewhere can replay the messages.
namespace winmessage {

struct Message
{
    void *hwnd;
    unsigned int message;
    std::uintptr_t wParam; // the virtual key
    std::intptr_t lParam;  // bit 30: the key was down before this message
};

constexpr unsigned int WmKeyDown = 0x0100;
constexpr unsigned int WmSysKeyDown = 0x0104;
constexpr std::intptr_t WasDown = 0x40000000;

} // namespace winmessage
