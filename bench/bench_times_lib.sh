# Sourced by the benchmark scripts that compare builds or runs: Google Benchmark's CSV on
# standard input as "name ms" lines, each benchmark's real time in milliseconds.
bench_ms_lines() {
  awk -F, 'NR > 1 && $1 != "" {
    gsub(/"/, "", $1); t = $3; u = $5; gsub(/"/, "", u)
    if (u == "us") t /= 1000; else if (u == "ns") t /= 1e6; else if (u == "s") t *= 1000
    printf "%s %.4f\n", $1, t }'
}
