# What the end-to-end scripts share. Sourced, not run.

fallisci() { echo "FAIL: $*" >&2; exit 1; }

# Waits up to 15 s for a window whose title matches, prints its id.
aspetta_finestra() {
    i=0
    while [ $i -lt 150 ]; do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1; i=$((i + 1))
    done
    return 1
}
