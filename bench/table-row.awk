# The rows that the benchmark scripts print, in the columns of bench/FloorComparison.cpp:
# header() the header line, row() one case with its ratio to its floor, against its goal
# (no goal: 0, an information row).
function header() {
    printf "%-36s %-40s %11s %11s %7s %7s\n", "case (medians)", "floor", "measured", "floor", "ratio", "goal"
}
function row(label, floor, measured, base, unit, goal,    ratio) {
    ratio = measured / base
    printf "%-36s %-40s %8.1f %-2s %8.1f %-2s %6.2fx", label, floor, measured, unit, base, unit, ratio
    if (goal > 0)
        printf " %6.2fx %s\n", goal, ratio <= goal ? "ok" : "MISSED"
    else
        printf " %7s info\n", "-"
}
