/*
 * Loads FluidSynth at run time with dlopen and binds each function the game uses into one static
 * table that fluidSynth() hands out. The table is returned only when every name was found,
 * otherwise nullptr.
 */
#include "sound_fluidsynth.h"

#include <dlfcn.h>

#include <type_traits>

namespace sound::audio {
namespace {

FluidSynthApi* load() {
    // RTLD_NODELETE: the synth may still be torn down at exit, after our statics.
    void* lib = dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    // No library on the machine: nullptr, and callers treat music as unavailable.
    if (!lib) {
        return nullptr;
    }
    static FluidSynthApi api;
    bool complete = true;
    // Casts dlsym's void pointer to the slot's own function-pointer type; any one missing name
    // turns complete false, so a partly filled table is never handed out.
    auto bind = [&](auto& slot, const char* name) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(lib, name));
        complete = complete && slot != nullptr;
    };
    bind(api.delete_fluid_audio_driver, "delete_fluid_audio_driver");
    bind(api.delete_fluid_player, "delete_fluid_player");
    bind(api.delete_fluid_settings, "delete_fluid_settings");
    bind(api.delete_fluid_synth, "delete_fluid_synth");
    bind(api.fluid_is_midifile, "fluid_is_midifile");
    bind(api.fluid_player_add, "fluid_player_add");
    bind(api.fluid_player_get_status, "fluid_player_get_status");
    bind(api.fluid_player_play, "fluid_player_play");
    bind(api.fluid_player_stop, "fluid_player_stop");
    bind(api.fluid_set_log_function, "fluid_set_log_function");
    bind(api.fluid_settings_setnum, "fluid_settings_setnum");
    bind(api.fluid_settings_setstr, "fluid_settings_setstr");
    bind(api.fluid_synth_all_notes_off, "fluid_synth_all_notes_off");
    bind(api.fluid_synth_sfload, "fluid_synth_sfload");
    bind(api.new_fluid_audio_driver, "new_fluid_audio_driver");
    bind(api.new_fluid_player, "new_fluid_player");
    bind(api.new_fluid_settings, "new_fluid_settings");
    bind(api.new_fluid_synth, "new_fluid_synth");
    return complete ? &api : nullptr;
}

}  // namespace

const FluidSynthApi* fluidSynth() {
    // A function-local static: load() runs once, and a failed load is not tried again.
    static const FluidSynthApi* api = load();
    return api;
}

}  // namespace sound::audio
