// What the core and a front end say to each other: the part of the public libretro interface
// (API version 1) this core uses, written out from its published numbers and layouts. The core
// defines the retro_* entry points; the front end hands it the callbacks.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__GNUC__)
// Exported by name, so the front end finds the entry points in the loaded library even when
// everything else is built with hidden visibility.
#define RETRO_API __attribute__((visibility("default")))
#else
#define RETRO_API
#endif

inline constexpr unsigned RETRO_API_VERSION = 1;

// --- input devices and their ids ------------------------------------------------------------
inline constexpr unsigned RETRO_DEVICE_NONE = 0;
inline constexpr unsigned RETRO_DEVICE_JOYPAD = 1;
inline constexpr unsigned RETRO_DEVICE_MOUSE = 2;
inline constexpr unsigned RETRO_DEVICE_KEYBOARD = 3;
inline constexpr unsigned RETRO_DEVICE_ANALOG = 5;
inline constexpr unsigned RETRO_DEVICE_POINTER = 6;

// The letters follow the Super Nintendo pad's layout: B is the bottom button and A the right one.
inline constexpr unsigned RETRO_DEVICE_ID_JOYPAD_B = 0;
inline constexpr unsigned RETRO_DEVICE_ID_JOYPAD_Y = 1;
inline constexpr unsigned RETRO_DEVICE_ID_JOYPAD_SELECT = 2;
inline constexpr unsigned RETRO_DEVICE_ID_JOYPAD_START = 3;
inline constexpr unsigned RETRO_DEVICE_ID_JOYPAD_UP = 4;
inline constexpr unsigned RETRO_DEVICE_ID_JOYPAD_DOWN = 5;
inline constexpr unsigned RETRO_DEVICE_ID_JOYPAD_LEFT = 6;
inline constexpr unsigned RETRO_DEVICE_ID_JOYPAD_RIGHT = 7;
inline constexpr unsigned RETRO_DEVICE_ID_JOYPAD_A = 8;
inline constexpr unsigned RETRO_DEVICE_ID_JOYPAD_X = 9;
inline constexpr unsigned RETRO_DEVICE_ID_JOYPAD_L = 10;
inline constexpr unsigned RETRO_DEVICE_ID_JOYPAD_R = 11;
inline constexpr unsigned RETRO_DEVICE_ID_JOYPAD_L2 = 12;
inline constexpr unsigned RETRO_DEVICE_ID_JOYPAD_R2 = 13;
inline constexpr unsigned RETRO_DEVICE_ID_JOYPAD_L3 = 14;
inline constexpr unsigned RETRO_DEVICE_ID_JOYPAD_R3 = 15;

// The index picks the stick and the id its axis; an axis reads from -0x7fff to 0x7fff, 0 at rest.
inline constexpr unsigned RETRO_DEVICE_INDEX_ANALOG_LEFT = 0;
inline constexpr unsigned RETRO_DEVICE_ID_ANALOG_X = 0;
inline constexpr unsigned RETRO_DEVICE_ID_ANALOG_Y = 1;

// X and Y are movement since the last poll, not a place, so a position has to be summed up from
// them.
inline constexpr unsigned RETRO_DEVICE_ID_MOUSE_X = 0;
inline constexpr unsigned RETRO_DEVICE_ID_MOUSE_Y = 1;
inline constexpr unsigned RETRO_DEVICE_ID_MOUSE_LEFT = 2;
inline constexpr unsigned RETRO_DEVICE_ID_MOUSE_RIGHT = 3;
inline constexpr unsigned RETRO_DEVICE_ID_MOUSE_MIDDLE = 6;

// X and Y are absolute, -0x7fff to 0x7fff across the picture: on a 640 wide one, (0 + 0x7fff) *
// 640 / 0xffff gives column 319.
inline constexpr unsigned RETRO_DEVICE_ID_POINTER_X = 0;
inline constexpr unsigned RETRO_DEVICE_ID_POINTER_Y = 1;
inline constexpr unsigned RETRO_DEVICE_ID_POINTER_PRESSED = 2;

// --- keys (the keyboard callback's keycode, the polled keyboard's id) -----------------------
inline constexpr unsigned RETROK_UNKNOWN = 0;
inline constexpr unsigned RETROK_BACKSPACE = 8;
inline constexpr unsigned RETROK_RETURN = 13;
inline constexpr unsigned RETROK_ESCAPE = 27;
inline constexpr unsigned RETROK_SPACE = 32;
inline constexpr unsigned RETROK_PLUS = 43;
inline constexpr unsigned RETROK_MINUS = 45;
// Digits and letters keep their ASCII codes and run without gaps, so ranges can be tested and
// subtracted. A code names the key, not the character: Shift+a still comes as 97.
inline constexpr unsigned RETROK_0 = 48;
inline constexpr unsigned RETROK_9 = 57;
inline constexpr unsigned RETROK_a = 97;
inline constexpr unsigned RETROK_z = 122;
inline constexpr unsigned RETROK_DELETE = 127;
// The keypad's digits run on in the same way: 261 - 256 is the 5.
inline constexpr unsigned RETROK_KP0 = 256;
inline constexpr unsigned RETROK_KP9 = 265;
inline constexpr unsigned RETROK_KP_MINUS = 269;
inline constexpr unsigned RETROK_KP_PLUS = 270;
inline constexpr unsigned RETROK_KP_ENTER = 271;
inline constexpr unsigned RETROK_UP = 273;
inline constexpr unsigned RETROK_DOWN = 274;
inline constexpr unsigned RETROK_RIGHT = 275;
inline constexpr unsigned RETROK_LEFT = 276;
inline constexpr unsigned RETROK_F12 = 293;
// A bound and no key: a table of this many entries has room for codes 0 to 323.
inline constexpr unsigned RETROK_LAST = 324;

// Bits that add up, so each is tested with &: Shift and Ctrl together come as 0x03.
inline constexpr uint16_t RETROKMOD_SHIFT = 0x01;
inline constexpr uint16_t RETROKMOD_CTRL = 0x02;
inline constexpr uint16_t RETROKMOD_ALT = 0x04;
inline constexpr uint16_t RETROKMOD_CAPSLOCK = 0x20;

// --- environment commands -------------------------------------------------------------------
inline constexpr unsigned RETRO_ENVIRONMENT_GET_CAN_DUPE = 3;
inline constexpr unsigned RETRO_ENVIRONMENT_SET_MESSAGE = 6;
inline constexpr unsigned RETRO_ENVIRONMENT_SHUTDOWN = 7;
inline constexpr unsigned RETRO_ENVIRONMENT_GET_SYSTEM_DIRECTORY = 9;
// The data points to the format's number; when the call returns false, the front end goes on
// reading pixels in its 16-bit default.
inline constexpr unsigned RETRO_ENVIRONMENT_SET_PIXEL_FORMAT = 10;
inline constexpr unsigned RETRO_ENVIRONMENT_SET_INPUT_DESCRIPTORS = 11;
inline constexpr unsigned RETRO_ENVIRONMENT_SET_KEYBOARD_CALLBACK = 12;
// Has to be set while retro_set_environment runs; the front end may then call retro_load_game with
// a null game.
inline constexpr unsigned RETRO_ENVIRONMENT_SET_SUPPORT_NO_GAME = 18;
inline constexpr unsigned RETRO_ENVIRONMENT_GET_LIBRETRO_PATH = 19;
inline constexpr unsigned RETRO_ENVIRONMENT_GET_LOG_INTERFACE = 27;
inline constexpr unsigned RETRO_ENVIRONMENT_GET_SAVE_DIRECTORY = 31;
inline constexpr unsigned RETRO_ENVIRONMENT_SET_SERIALIZATION_QUIRKS = 44;

inline constexpr uint64_t RETRO_SERIALIZATION_QUIRK_INCOMPLETE = 1 << 0;

// One 32-bit word a pixel in the machine's own byte order, the top byte ignored: pure red is
// 0x00ff0000.
inline constexpr int RETRO_PIXEL_FORMAT_XRGB8888 = 1;
inline constexpr unsigned RETRO_REGION_NTSC = 0;

enum retro_log_level { RETRO_LOG_DEBUG = 0, RETRO_LOG_INFO, RETRO_LOG_WARN, RETRO_LOG_ERROR };

extern "C" {

// False means that the command is unknown or was not carried out, so an answer expected in data
// must not be used.
typedef bool (*retro_environment_t)(unsigned cmd, void* data);
// The pitch is the bytes from one row to the next, 2560 for 640 packed XRGB8888 pixels. Null data
// repeats the last picture, allowed only where GET_CAN_DUPE answered true.
typedef void (*retro_video_refresh_t)(const void* data, unsigned width, unsigned height,
                                      size_t pitch);
typedef void (*retro_audio_sample_t)(int16_t left, int16_t right);
// A frame is a left and right pair, so 735 frames are 1470 values; the result is the number of
// frames taken.
typedef size_t (*retro_audio_sample_batch_t)(const int16_t* data, size_t frames);
typedef void (*retro_input_poll_t)(void);
// Gives what the last retro_input_poll_t call gathered, so the poll comes first in each frame.
typedef int16_t (*retro_input_state_t)(unsigned port, unsigned device, unsigned index, unsigned id);
typedef void (*retro_keyboard_event_t)(bool down, unsigned keycode, uint32_t character,
                                       uint16_t key_modifiers);
typedef void (*retro_log_printf_t)(enum retro_log_level level, const char* fmt, ...);

// Field order and types in these structures are the binary layout shared with the front end;
// changing one breaks the exchange without a compile error.
struct retro_message {
    const char* msg;
    unsigned frames;
};

// Handed over as an array with no count: an entry with a null description ends it.
struct retro_input_descriptor {
    unsigned port;
    unsigned device;
    unsigned index;
    unsigned id;
    const char* description;
};

struct retro_keyboard_callback {
    retro_keyboard_event_t callback;
};

// Filled by the front end, unlike retro_keyboard_callback, which the core fills.
struct retro_log_callback {
    retro_log_printf_t log;
};

struct retro_system_info {
    const char* library_name;
    const char* library_version;
    const char* valid_extensions;
    bool need_fullpath;
    bool block_extract;
};

struct retro_game_geometry {
    unsigned base_width;
    unsigned base_height;
    // The largest picture the core may ever send; front ends size their buffers by it.
    unsigned max_width;
    unsigned max_height;
    float aspect_ratio;
};

struct retro_system_timing {
    // Both rates must agree with what a frame delivers: 44100 / 60 gives the 735 audio frames of
    // kit_libretro.h.
    double fps;
    double sample_rate;
};

struct retro_system_av_info {
    struct retro_game_geometry geometry;
    struct retro_system_timing timing;
};

struct retro_game_info {
    const char* path;
    const void* data;
    size_t size;
    const char* meta;
};

RETRO_API void retro_set_environment(retro_environment_t);
RETRO_API void retro_set_video_refresh(retro_video_refresh_t);
RETRO_API void retro_set_audio_sample(retro_audio_sample_t);
RETRO_API void retro_set_audio_sample_batch(retro_audio_sample_batch_t);
RETRO_API void retro_set_input_poll(retro_input_poll_t);
RETRO_API void retro_set_input_state(retro_input_state_t);
RETRO_API void retro_init(void);
RETRO_API void retro_deinit(void);
RETRO_API unsigned retro_api_version(void);
RETRO_API void retro_get_system_info(struct retro_system_info* info);
RETRO_API void retro_get_system_av_info(struct retro_system_av_info* info);
RETRO_API void retro_set_controller_port_device(unsigned port, unsigned device);
RETRO_API void retro_reset(void);
RETRO_API void retro_run(void);
// May not grow while a game is loaded, so a state of varying length needs a fixed upper bound such
// as STATE_SIZE.
RETRO_API size_t retro_serialize_size(void);
RETRO_API bool retro_serialize(void* data, size_t size);
RETRO_API bool retro_unserialize(const void* data, size_t size);
RETRO_API void retro_cheat_reset(void);
RETRO_API void retro_cheat_set(unsigned index, bool enabled, const char* code);
RETRO_API bool retro_load_game(const struct retro_game_info* game);
RETRO_API bool retro_load_game_special(unsigned game_type, const struct retro_game_info* info,
                                       size_t num_info);
RETRO_API void retro_unload_game(void);
RETRO_API unsigned retro_get_region(void);
RETRO_API void* retro_get_memory_data(unsigned id);
RETRO_API size_t retro_get_memory_size(unsigned id);

} // extern "C"
