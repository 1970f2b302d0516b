#!/usr/bin/env bash
# The kill test: SIGKILL at random moments of `snowboard profile`, of a profile save
# loop, of the results screen's apply-and-save and of a store purchase, KILLS times each,
# and after every kill a reopen must read the last or the previous committed state, with
# nothing reported damaged or kept aside, a run and its day's daily reward credited
# together exactly once, and a purchase credited exactly once.
# Usage: killtest.sh [BUILD_DIR (default build)] [KILLS (default 100)]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${1:-$root/build}"
kills="${2:-100}"
game="$build_dir/apps/snowboard/snowboard"
loop="$build_dir/fuzz/ProfileSaveLoop"
apply="$build_dir/fuzz/ResultsApplyLoop"
purchase="$build_dir/fuzz/PurchaseLoop"
# The amateur bundle's experience, doubled while no shop screen marked the first bundle.
bundle=20000
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# What start-up says about a store or a profile it could not use.
damage='cannot be read|kept as|not a usable database|cannot use|cannot be written|not valid'

fail() {
    echo "killtest: $*"
    exit 1
}

# A random pause of up to $1 milliseconds.
pause() {
    sleep "$(awk -v ms="$((RANDOM % $1))" 'BEGIN { printf "%.3f", ms / 1000 }')"
}

# Milliseconds one run of the command takes, so kills land anywhere inside a run.
duration_ms() {
    local start end
    start="$(date +%s%N)"
    "$@" >/dev/null 2>&1 || true
    end="$(date +%s%N)"
    echo $(((end - start) / 1000000 + 1))
}

run_count() {
    sed -n 's/.*, start \([0-9]*\) of the game$/\1/p' "$1"
}

profile_kills() {
    local data="$work/profile"
    "$game" profile --data "$data" >"$work/check.log" 2>&1 || fail "first profile run failed"
    local last span
    last="$(run_count "$work/check.log")"
    span="$(duration_ms "$game" profile --data "$work/timing")"
    for ((i = 1; i <= kills; i++)); do
        "$game" profile --data "$data" >/dev/null 2>&1 &
        local pid=$!
        pause "$span"
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        "$game" profile --data "$data" >"$work/check.log" 2>&1 || fail "profile after kill $i failed: $(tail -n 5 "$work/check.log")"
        if grep -Eq "$damage" "$work/check.log"; then
            fail "profile after kill $i: $(grep -E "$damage" "$work/check.log")"
        fi
        local now
        now="$(run_count "$work/check.log")"
        [ -n "$now" ] || fail "profile after kill $i printed no start count"
        # The killed start either committed its run or not; the check counts one more.
        if [ "$now" -ne $((last + 1)) ] && [ "$now" -ne $((last + 2)) ]; then
            fail "profile after kill $i: start $now after start $last"
        fi
        last="$now"
    done
    echo "killtest: $kills kills of snowboard profile, every reopen read the last or the previous start"
}

experience() {
    "$loop" "$1" --check >"$work/loop-check.log" 2>&1 || fail "save loop check failed: $(tail -n 5 "$work/loop-check.log")"
    if grep -Eq "$damage" "$work/loop-check.log"; then
        fail "save loop reopen: $(grep -E "$damage" "$work/loop-check.log")"
    fi
    sed -n 's/^experience \([0-9]*\)$/\1/p' "$work/loop-check.log"
}

# The experience, or the end of the test when it could not be read.
checked_experience() {
    local value
    value="$(experience "$1")" || fail "$value"
    [ -n "$value" ] || fail "save loop reopen printed no experience: $(tail -n 5 "$work/loop-check.log")"
    echo "$value"
}

save_loop_kills() {
    local data="$work/loop"
    local committed
    committed="$(checked_experience "$data")" || exit 1
    for ((i = 1; i <= kills; i++)); do
        "$loop" "$data" >"$work/loop.log" 2>&1 &
        local pid=$!
        pause 400
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        local reported now
        reported="$(grep -E '^saved [0-9]+$' "$work/loop.log" | tail -n 1 | cut -d' ' -f2 || true)"
        reported="${reported:-$committed}"
        now="$(checked_experience "$data")" || exit 1
        # The save in flight may have committed before it could say so.
        if [ "$now" -ne "$reported" ] && [ "$now" -ne $((reported + 1)) ]; then
            fail "save loop kill $i: reopened experience $now, last reported save $reported"
        fi
        committed="$now"
    done
    echo "killtest: $kills kills of the save loop, every reopen read the last or the previous save"
}

# "career C exp E runs R run ID credited DAY due yes|no" of the saved profile on day $2 of
# the platform clock, or the end of the test.
results_state() {
    "$apply" "$1" - --check --day "$2" >"$work/apply-check.log" 2>&1 || fail "results check failed: $(tail -n 5 "$work/apply-check.log")"
    if grep -Eq "$damage" "$work/apply-check.log"; then
        fail "results reopen: $(grep -E "$damage" "$work/apply-check.log")"
    fi
    local state
    state="$(grep -E '^career [0-9]+ exp [0-9]+ runs [0-9]+ run ' "$work/apply-check.log" | tail -n 1)"
    [ -n "$state" ] || fail "results reopen printed no state: $(tail -n 5 "$work/apply-check.log")"
    echo "$state"
}

# The calendar day of the platform clock on day $1 of the test.
results_day() {
    "$apply" "$work/results-calendar" - --check --day "$1" 2>/dev/null | sed -n 's/^today \([0-9-]*\) .*/\1/p'
}

field() {
    echo "$1" | awk -v name="$2" '{ for (i = 1; i < NF; i++) if ($i == name) print $(i + 1) }'
}

# Each run is on a day of its own, so each brings that day's daily reward.
results_kills() {
    local data="$work/results"
    local before span
    before="$(results_state "$data" 0)" || exit 1
    span="$(duration_ms "$apply" "$work/results-timing" timing --day 1)"
    local landed=0
    for ((i = 1; i <= kills; i++)); do
        local run="run-$i" today
        today="$(results_day "$i")"
        [ -n "$today" ] || fail "kill $i: no calendar day for day $i"
        "$apply" "$data" "$run" --day "$i" >/dev/null 2>&1 &
        local pid=$!
        pause "$span"
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        local killed
        killed="$(results_state "$data" "$i")" || exit 1
        local career runs
        career="$(field "$before" career)"
        runs="$(field "$before" runs)"
        if [ "$(field "$killed" run)" = "$run" ]; then
            landed=$((landed + 1))
            # Applied: the whole run, stamped, with its experience and the day's reward.
            [ "$(field "$killed" career)" -eq $((career + 1000)) ] || fail "kill $i: career $killed after $before"
            # The completed-run counter stops at 50.
            [ "$(field "$killed" runs)" -eq $((runs < 50 ? runs + 1 : 50)) ] || fail "kill $i: runs $killed after $before"
            [ "$(field "$killed" exp)" -gt "$(field "$before" exp)" ] || fail "kill $i: no experience in $killed"
            [ "$(field "$killed" credited)" = "$today" ] || fail "kill $i: the run landed without the day's reward: $killed"
            # The reopen's main menu collected a reward whose credit was saved.
            [ "$(field "$killed" due)" = "no" ] || fail "kill $i: the credited reward is offered again: $killed"
        else
            [ "$(field "$killed" exp)" -eq "$(field "$before" exp)" ] || fail "kill $i: experience without the run: $killed after $before"
            [ "$(field "$killed" credited)" != "$today" ] || fail "kill $i: the day's reward landed without the run: $killed"
            [ "$(field "$killed" due)" = "yes" ] || fail "kill $i: the day's reward was taken but not credited: $killed"
        fi
        # The same run arrives again: it is applied now if it was not, never twice.
        "$apply" "$data" "$run" --day "$i" >"$work/apply.log" 2>&1 || fail "results apply after kill $i failed: $(tail -n 5 "$work/apply.log")"
        local after
        after="$(results_state "$data" "$i")" || exit 1
        [ "$(field "$after" career)" -eq $((career + 1000)) ] || fail "kill $i: career $after after $before"
        [ "$(field "$after" run)" = "$run" ] || fail "kill $i: stamp $after after $before"
        [ "$(field "$after" credited)" = "$today" ] && [ "$(field "$after" due)" = "no" ] ||
            fail "kill $i: the day's reward is not credited once: $after"
        if [ "$(field "$killed" run)" = "$run" ] && [ "$after" != "$killed" ]; then
            fail "kill $i: the run applied twice: $killed, then $after"
        fi
        before="$after"
    done
    echo "killtest: $kills kills of the results screen's apply-and-save ($landed after its save), every run applied fully once with its day's daily reward"
}

# "P E": the store's pending transactions at a start and the saved experience once the
# store has delivered them, or the end of the test.
purchase_state() {
    "$purchase" "$1" --check >"$work/purchase-check.log" 2>&1 || fail "purchase check failed: $(tail -n 5 "$work/purchase-check.log")"
    if grep -Eq "$damage" "$work/purchase-check.log"; then
        fail "purchase reopen: $(grep -E "$damage" "$work/purchase-check.log")"
    fi
    local pending exp
    pending="$(sed -n 's/^pending \([0-9]*\)$/\1/p' "$work/purchase-check.log")"
    exp="$(sed -n 's/^experience \([0-9]*\)$/\1/p' "$work/purchase-check.log")"
    [ -n "$pending" ] && [ -n "$exp" ] || fail "purchase reopen printed no state: $(tail -n 5 "$work/purchase-check.log")"
    echo "$pending $exp"
}

purchase_kills() {
    local data="$work/purchase"
    local state before span
    state="$(purchase_state "$data")" || exit 1
    before="${state#* }"
    span="$(duration_ms "$purchase" "$work/purchase-timing")"
    local pending_kills=0 answered_kills=0
    for ((i = 1; i <= kills; i++)); do
        "$purchase" "$data" >"$work/purchase.log" 2>&1 &
        local pid=$!
        pause "$span"
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        local answered pending now
        answered="$(grep -c '^answered$' "$work/purchase.log" || true)"
        state="$(purchase_state "$data")" || exit 1
        pending="${state% *}"
        now="${state#* }"
        [ "$pending" -le 1 ] || fail "purchase kill $i: $pending transactions pending"
        pending_kills=$((pending_kills + pending))
        # The store commits the purchase before it tells the game: once told, it is credited.
        if [ "$answered" -gt 0 ]; then
            answered_kills=$((answered_kills + 1))
            [ "$now" -eq $((before + bundle)) ] || fail "purchase kill $i: answered, experience $now after $before"
        elif [ "$now" -ne "$before" ] && [ "$now" -ne $((before + bundle)) ]; then
            fail "purchase kill $i: experience $now after $before"
        fi
        # Delivered again once and finished: the next start finds nothing pending.
        state="$(purchase_state "$data")" || exit 1
        [ "$state" = "0 $now" ] || fail "purchase kill $i: a second start gave '$state' after experience $now"
        before="$now"
    done
    echo "killtest: $kills kills of a store purchase ($pending_kills while pending, $answered_kills after the store's answer), every purchase credited at most once and every answered one once"
}

profile_kills
save_loop_kills
results_kills
purchase_kills
echo "killtest: passed"
