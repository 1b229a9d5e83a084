// The front end's keyboard as the game's keys: each key pressed reaches the game once, however
// the front end sends it (a key code with its character, a key code followed by a character
// apart, key codes alone, or the keyboard's state to be polled).
#pragma once

#include <cstdint>
#include <functional>

namespace retrokeys {

// The keyboard callback's event, kept for the next frame (it may come at any moment).
void keyEvent(bool down, unsigned keycode, uint32_t character, uint16_t mods);
// The events of the frame into the game's keyboard buffer; F12 calls `screenshot`. Without a
// callback (`polled`), the keys are read through `keyHeld` instead. True when a key went in.
bool readKeyboard(bool polled, const std::function<bool(unsigned)>& keyHeld,
                  const std::function<void()>& screenshot);
// Everything forgotten, as at the core's start.
void forgetKeys();

} // namespace retrokeys
