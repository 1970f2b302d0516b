#!/usr/bin/env bash
# Lists the game's source files (src/) that nothing the game ships ever executes: a
# coverage build of the game (gcc's --coverage) plays every player plan, every UI plan and
# every ride input script, each with a fresh data folder, then gcov tells which code ran.
# A class's header and source count as one (named by the source); a header without a
# source counts on its own. Code every start runs whatever is played (static set-up) and
# the class and enumeration tables that a look-up by name builds do not count. Files the
# design leaves uncalled are listed beside this script, in reach-allowed.txt, each (or its
# folder) with its reason; any other file that did not run fails the check, as does a listed
# file that ran or holds no code, and a run that failed. The online leaderboard's runs reach a
# local stand-in server (leaderboard-stand-in.py, stopped at the end), named as the host in a
# copy of the assets, which also holds the plan that reads its boards (leaderboard-online.json).
# Usage: reach.sh [BUILD_DIR] (default build-reach/)
# SNOWBOARD_JOBS caps the build jobs and the runs at once (default: all cores).
set -euo pipefail
# One collation for sort and comm.
export LC_ALL=C
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$(realpath -m "${1:-$root/build-reach}")"
jobs="${SNOWBOARD_JOBS:-$(nproc)}"
allowed="$root/scripts/reach-allowed.txt"

# Unoptimised, so each line's count belongs to the function written around it. Compiled
# directly: cached coverage objects would only crowd out the plain build's. The platform's
# worker threads count too, so the counters are updated atomically. jq reads gcov's report.
options=(-DCMAKE_CXX_COMPILER_LAUNCHER= -DBUILD_TESTING=OFF -DSNOWBOARD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
    "-DCMAKE_CXX_FLAGS=--coverage -fprofile-update=prefer-atomic")
if [ -f "$build_dir/build.ninja" ]; then
    cmake -S "$root" -B "$build_dir" "${options[@]}" >/dev/null
fi
SNOWBOARD_EXTRA_PACKAGES="jq python3" SNOWBOARD_BUILD_TARGET=snowboard bash "$root/scripts/setup.sh" "$build_dir" "${options[@]}"
# Counts of earlier runs (or of an earlier source) would show code as run that did not.
find "$build_dir" -name '*.gcda' -delete

game="$build_dir/apps/snowboard/snowboard"
work="$(mktemp -d)"
server_pid=""
stop_server() {
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap stop_server EXIT
# An interrupted check still stops the server.
trap 'exit 130' INT
trap 'exit 143' TERM

# The leaderboard stand-in listens on a free loopback port; the game finds its host in the
# ServerSettings asset, so the runs that post and read scores play a copy of the assets
# naming it.
server_assets="$work/server-assets"
cp -r "$root/assets" "$server_assets"
cp "$root/scripts/leaderboard-online.json" "$server_assets/UiPlans/leaderboard_online.json"
# Started from a subshell, so it is no job of this one: `wait -n` below waits for runs only.
(python3 "$root/scripts/leaderboard-stand-in.py" "$root/assets" "$work/server-port" 2>"$work/server.log" &
    echo $! >"$work/server-pid")
server_pid=$(cat "$work/server-pid")
for _ in $(seq 100); do
    if [ -s "$work/server-port" ] || ! kill -0 "$server_pid" 2>/dev/null; then
        break
    fi
    sleep 0.1
done
if [ ! -s "$work/server-port" ]; then
    echo "reach: the leaderboard stand-in did not start; its log:" >&2
    sed 's/^/    /' "$work/server.log" >&2
    exit 1
fi
settings="$server_assets/Resources/ServerSettings.json"
jq --arg host "127.0.0.1:$(cat "$work/server-port")" '.fields.SERVER_HOST = $host' \
    "$root/assets/Resources/ServerSettings.json" >"$settings"

# The tracks each ride script is ridden on: the course-following scripts fit every track
# (the default one also the tutorial); a timeline script, written for a freestyle slope,
# rides the first freestyle track.
declare -A script_rides=(
    [ride_cruise.json]="all --report|tutorial"
    [ride_tricks.json]="all"
    [touch_ride.json]="all"
    [ride_console.json]="all --quality High"
    [gamepad_ride.json]="Level1 --menu-events"
    [tv_remote_ride.json]="Level1 --menu-events"
)
default_ride="Level1"

# One line per run: its name (also its log's and data folder's), then the game's arguments.
# Plans and scripts are named by their asset paths, which the game finds under --assets.
runs=()
for plan in "$root"/assets/PlayerPlans/*.json; do
    name=$(basename "$plan" .json)
    # The service test harness starts in its own entry scene; the TV plan plays a TV box.
    first=""
    [[ $name == service_tests ]] && first=" --scene TestEntry"
    [[ $name == tv ]] && first=" --device tvbox"
    runs+=("play-$name play --plan PlayerPlans/$(basename "$plan")$first")
done
for plan in "$root"/assets/UiPlans/*.json; do
    runs+=("ui-$(basename "$plan" .json) ui UiPlans/$(basename "$plan")")
done
for script in "$root"/assets/InputScripts/*.json; do
    name="$(basename "$script")"
    IFS='|' read -r -a rides <<< "${script_rides[$name]:-$default_ride}"
    for ride in "${rides[@]}"; do
        read -r -a words <<< "$ride"
        runs+=("ride-${words[0]}-${name%.json} ride $ride --input InputScripts/$name")
    done
done

# The runs that post and read scores, on the stand-in: the posted score of a fresh
# profile, and the online boards of the leaderboard screen.
runs+=("leaderboard-post leaderboard --post --score 50000"
    "ui-leaderboard_online ui UiPlans/leaderboard_online.json")
declare -A on_server=([leaderboard-post]=1 [ui-leaderboard_online]=1)

# Runs one line of `runs`; a failure prints the end of its log.
play_run() {
    local name args
    read -r name args <<< "$1"
    local log="$work/$name.log"
    local start=$SECONDS
    local assets="$root/assets"
    [ -n "${on_server[$name]:-}" ] && assets="$server_assets"
    # shellcheck disable=SC2086 # the arguments are words
    if "$game" $args --assets "$assets" --data "$work/data/$name" >"$log" 2>&1; then
        echo "run: snowboard $args: ok ($((SECONDS - start)) s)"
    else
        local code=$?
        echo "run: snowboard $args: FAILED, exit $code; its log ends:"
        tail -n 20 "$log" | sed 's/^/    /'
        return 1
    fi
}

failed=0
running=0
for run in "${runs[@]}"; do
    play_run "$run" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
done
while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done
echo "leaderboard stand-in: $(grep -c ' 200 ' "$work/server.log" || true) requests answered," \
    "$(grep -vc ' 200 ' "$work/server.log" || true) refused"

# gcov's report gives each line of each object's sources with its count and function. Lines
# of static set-up and of class and enumeration tables (a class's own table and its
# type query) are left out: "code FILE" for a line that may run, "ran FILE" for one that did.
set_up='StaticClassEv$|GetClassEv$|EngineEnumInfo|^_GLOBAL__sub_|__static_initialization_and_destruction|^__tcf_'
mkdir -p "$work/gcov"
(cd "$work/gcov" && find "$build_dir" -name '*.gcno' -print0 | xargs -0 gcov --json-format --stdout 2>/dev/null) |
    jq -r --arg src "$root/src/" --arg set_up "$set_up" '
        .files[] | select(.file | startswith($src)) | (.file | ltrimstr($src)) as $name
        | .lines[] | select((.function_name // "") | test($set_up) | not)
        | (if .count > 0 then "ran" else "code" end) + " src/" + $name' |
    sort -u >"$work/lines"
# One verdict per class: a header with a source of its name counts as that source.
(cd "$root" && find src -name '*.cpp') >"$work/sources"
awk 'FNR == NR { source[$1] = 1; next }
    {
        stem = $2
        sub(/\.(cpp|h)$/, "", stem)
        file = (stem ".cpp" in source) ? stem ".cpp" : $2
        code[file] = 1
        if ($1 == "ran") ran[file] = 1
    }
    END { for (file in code) print (file in ran ? "reached" : "unreached"), file }' "$work/sources" "$work/lines" |
    sort -k2 >"$work/files"

awk '$1 !~ /^(#|$)/ {print $1}' "$allowed" | sort -u >"$work/allowed"
awk '$1 == "unreached" {print $2}' "$work/files" >"$work/unreached"
awk '$1 == "reached" {print $2}' "$work/files" >"$work/reached"
# An entry ending in "/" explains every unreached file under that folder.
awk 'FNR == NR { entry[$1] = 1; next }
    {
        match_of = ($1 in entry) ? $1 : ""
        for (folder in entry) {
            if (match_of == "" && folder ~ /\/$/ && index($1, folder) == 1) match_of = folder
        }
        print (match_of == "" ? "unexplained" : "explained"), $1, match_of
    }' "$work/allowed" "$work/unreached" >"$work/verdicts"
awk '$1 == "explained" {print $2}' "$work/verdicts" >"$work/explained"
awk '$1 == "unexplained" {print $2}' "$work/verdicts" >"$work/unexplained"

list() {
    local title="$1" file="$2"
    echo "$title: $(wc -l <"$file")"
    sed 's/^/  /' "$file"
}
echo "reach: ${#runs[@]} runs; $(wc -l <"$work/reached") of $(wc -l <"$work/files") source files in src/ with code ran" \
    "(a header counted with its source)"
list "unreached, explained in scripts/reach-allowed.txt" "$work/explained"
list "unreached, not explained" "$work/unexplained"
# An entry that ran, or names no file (or folder of files) with code, no longer explains anything.
awk '$1 == "explained" {print $3}' "$work/verdicts" | sort -u | comm -23 "$work/allowed" - >"$work/stale"
if [ -s "$work/stale" ]; then
    list "listed in scripts/reach-allowed.txt but ran or hold no code (drop them)" "$work/stale"
fi

if [ -s "$work/unexplained" ] || [ -s "$work/stale" ] || [ "$failed" -ne 0 ]; then
    exit 1
fi
