// FluidSynth, opened when the first song is asked for. The game itself never plays music, and
// the library brings some thirty others with it (SDL, JACK, readline…) that would otherwise
// sit in every game's memory from the start.
#pragma once

#include <fluidsynth.h>

namespace sound::audio {

struct FluidSynthApi {
    decltype(&::delete_fluid_audio_driver) delete_fluid_audio_driver;
    decltype(&::delete_fluid_player) delete_fluid_player;
    decltype(&::delete_fluid_settings) delete_fluid_settings;
    decltype(&::delete_fluid_synth) delete_fluid_synth;
    decltype(&::fluid_is_midifile) fluid_is_midifile;
    decltype(&::fluid_player_add) fluid_player_add;
    decltype(&::fluid_player_get_status) fluid_player_get_status;
    decltype(&::fluid_player_play) fluid_player_play;
    decltype(&::fluid_player_stop) fluid_player_stop;
    decltype(&::fluid_set_log_function) fluid_set_log_function;
    decltype(&::fluid_settings_setnum) fluid_settings_setnum;
    decltype(&::fluid_settings_setstr) fluid_settings_setstr;
    decltype(&::fluid_synth_all_notes_off) fluid_synth_all_notes_off;
    decltype(&::fluid_synth_sfload) fluid_synth_sfload;
    decltype(&::new_fluid_audio_driver) new_fluid_audio_driver;
    decltype(&::new_fluid_player) new_fluid_player;
    decltype(&::new_fluid_settings) new_fluid_settings;
    decltype(&::new_fluid_synth) new_fluid_synth;
};

// The library's functions, or nullptr when it cannot be loaded (then music stays silent).
const FluidSynthApi* fluidSynth();

}  // namespace sound::audio
