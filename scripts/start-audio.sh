#!/usr/bin/env bash
# Starts a headless PulseAudio with a null sink so sound tests can play for real.
# Safe to run twice: an already running server is reused. Never fails the caller: if the
# server cannot start, the sound tests take their no-device path instead.
set -u

say() { echo "start-audio: $*"; }

if ! command -v pulseaudio >/dev/null 2>&1 || ! command -v pactl >/dev/null 2>&1; then
    say "pulseaudio or pactl not installed; sound tests will run without a device"
    exit 0
fi

if pactl info >/dev/null 2>&1; then
    say "PulseAudio already running"
else
    # As root PulseAudio only warns; --system=false keeps it a per-user daemon on the usual
    # socket, and -n with our own modules avoids probing sound cards this machine lacks.
    pulseaudio -D --exit-idle-time=-1 --system=false --disallow-exit -n \
        --load="module-native-protocol-unix" \
        --load="module-null-sink sink_name=tessaro_null sink_properties=device.description=Tessaro_null" \
        --load="module-always-sink" >/dev/null 2>&1 || true
    for _ in $(seq 1 50); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    if pactl info >/dev/null 2>&1; then
        say "PulseAudio started with a null sink"
    else
        say "PulseAudio could not start; sound tests will run without a device"
        exit 0
    fi
fi

if ! pactl list short sinks 2>/dev/null | grep -q .; then
    pactl load-module module-null-sink sink_name=tessaro_null >/dev/null 2>&1 &&
        say "loaded a null sink"
fi
sink=$(pactl list short sinks 2>/dev/null | awk 'NR==1 {print $2}')
if [ -n "$sink" ]; then
    pactl set-default-sink "$sink" >/dev/null 2>&1 || true
    say "default sink: $sink"
fi

# A silent low-latency stream keeps the null sink clocked in small steps, so a cue that
# asks for one second of sound really takes about one second.
if pgrep -f "pacat --latency-msec=10 --volume=0" >/dev/null 2>&1; then
    say "silent keep-alive stream already running"
elif command -v pacat >/dev/null 2>&1; then
    nohup pacat --latency-msec=10 --volume=0 /dev/zero >/dev/null 2>&1 &
    say "started silent keep-alive stream (pid $!)"
fi
exit 0
