#!/usr/bin/env python3
"""Times start-up to the main window's first paint against a bare Qt window with a
12 x 8 table, in the same run, and compares their peak memory.

Usage: startup.py BUILD_DIR [RUNS]   (BUILD_DIR holds bin/ui_startup_probe and bin/ui_bare_window)
"""
import os
import statistics
import subprocess
import sys
import time


def run_once(program):
    env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
    start = time.perf_counter()
    child = subprocess.Popen([program], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    line = child.stdout.readline()
    painted = time.perf_counter() - start
    _, status, usage = os.wait4(child.pid, 0)
    if line.strip() != b"painted" or status != 0:
        sys.exit(f"{program} did not paint (status {status})")
    return painted * 1000.0, usage.ru_maxrss / 1024.0


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    programs = {
        "tarnquist": os.path.join(build, "bin", "ui_startup_probe"),
        "bare window": os.path.join(build, "bin", "ui_bare_window"),
    }
    results = {name: [] for name in programs}
    for program in programs.values():  # warm the file cache
        run_once(program)
    for _ in range(runs):  # interleaved, so both see the same machine load
        for name, program in programs.items():
            results[name].append(run_once(program))
    medians = {}
    for name, samples in results.items():
        ms = statistics.median(s[0] for s in samples)
        mb = max(s[1] for s in samples)
        medians[name] = (ms, mb)
        print(f"{name:12s} first paint median {ms:7.1f} ms   peak memory {mb:6.1f} MiB   ({runs} runs)")
    (t_ms, t_mb), (b_ms, b_mb) = medians["tarnquist"], medians["bare window"]
    print(f"ratio        time {t_ms / b_ms:.2f} x   memory {t_mb / b_mb:.2f} x   (target at most 1.2 x)")


if __name__ == "__main__":
    main()
