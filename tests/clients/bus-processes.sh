# Sourced by the session scripts. end_bus_processes: ends every process that holds a
# name on the session bus except the bus itself and the caller: what the client had the
# bus start for it would otherwise outlive the test.
# The process of a connection, from gdbus's "(uint32 1234,)".
bus_pid() {
    bus_call GetConnectionUnixProcessID "$1" | sed -n 's/.*uint32 \([0-9]*\).*/\1/p'
}
bus_call() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method "org.freedesktop.DBus.$1" "${@:2}" 2>/dev/null
}
end_bus_processes() {
    local daemon name pid
    daemon=$(bus_pid org.freedesktop.DBus || true)
    for name in $(bus_call ListNames | grep -o "'[^']*'" | tr -d "'"); do
        pid=$(bus_pid "$name") || continue
        if [ -n "$pid" ] && [ "$pid" != "$daemon" ] && [ "$pid" != $$ ]; then
            kill "$pid" 2>/dev/null || true
        fi
    done
}
