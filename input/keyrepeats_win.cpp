// Built for Windows only: the key messages that KeyRepeats reads in every
// build begin as the system's MSG does.
#include "input/windowsmessage.h"

#include <windows.h>

#include <cstddef>

static_assert(offsetof(winmessage::Message, message) == offsetof(MSG, message)
                  && offsetof(winmessage::Message, wParam) == offsetof(MSG, wParam)
                  && offsetof(winmessage::Message, lParam) == offsetof(MSG, lParam),
              "winmessage::Message begins as MSG does");
