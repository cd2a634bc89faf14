#!/usr/bin/env bash
# Turns a sound recipe into a WAV file: bake_sound.sh RECIPE OUTPUT. docs/reference/simulation.md has the format.
set -euf
recipe=$1
output=$2
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT

line_number=0
layers=()
finish=()
peak=-6

# -R makes noise the same in every build.
run_sox() { sox -R -V1 "$@" || { echo "$recipe:$line_number: sox cannot make this" >&2; exit 1; }; }

while read -r line || [[ $line ]]; do
    line_number=$((line_number + 1))
    read -ra words <<<"${line%%#*}"
    case ${words[0]:-} in
        '') ;;
        peak) peak=${words[1]:-} ;;
        mix) finish+=("${words[@]:1}") ;;
        *)
            layers+=("$work/$line_number.wav")
            # The trim ends a synth that was given no length.
            run_sox -r 44100 -c 1 -n -b 32 "${layers[-1]}" "${words[@]}" trim 0 20
            ;;
    esac
done <"$recipe"

((${#layers[@]} > 0)) || { echo "$recipe: no layers" >&2; exit 1; }
((${#layers[@]} == 1)) || layers=(--combine mix "${layers[@]}")
run_sox -D "${layers[@]}" -b 16 "$work/mix.wav" gain -12 "${finish[@]}" channels 1 rate 44100 gain -n "$peak"
mkdir -p "$(dirname "$output")"
mv "$work/mix.wav" "$output"
