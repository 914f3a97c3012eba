#!/usr/bin/env python3
"""Compares the program's start-up with a bare Qt main window holding a 12 x 8 table.

Two measurements, each interleaved (program, bare window, program, ...) so both see
the same machine load, after one unmeasured start of each to warm the file cache.
Every run is on the same processor (see one_processor):

1. To the first picture: the probes report their main window's first paint event
   and, at the message loop's next turn, the end of that first picture, which is
   then on the screen, each with the time on the system's monotonic clock, the one
   this script reads as it starts them. Taking the time as the line is read
   instead would add a delay of the reading: on one processor the script runs only
   when the scheduler lets it, now and then after a few milliseconds more of the
   probe's own work (up to 4 ms in a set of 60 starts). The goal is judged
   on the finished picture: the paint event comes before any painting in a window
   its children cover, as the bare window's table covers it, but only after the
   background is filled in one they leave partly uncovered, as the program's panels
   do. The same runs give each process's CPU time and peak memory (its maximum
   resident set).
2. Whole processes, from start to exit, with the message loop left as the picture
   is shown: elapsed time on this script's clock and user + system time from the
   kernel's accounting of the process (wait4), medians; peak memory as
   /usr/bin/time -v reports it, from a second start under that tool in the same
   turn. Its times are not used: it cuts them to the hundredth of a second, which is
   more than a start-up's spread, so that even their means are off by up to 10 ms
   (one set of runs gave 1.17 x where the exact times gave 1.10 x); and timed around
   it, its own start, 5 ms on the build machine, would be counted too.

Ratios are printed to three places, so that one just over a goal does not read as
equal to it.

Usage: startup.py BUILD_DIR [RUNS]   (BUILD_DIR holds bin/ui_startup_probe and
bin/ui_bare_window; RUNS defaults to 50, the goal asking for at least 30). Runs on the
offscreen platform unless QT_QPA_PLATFORM says otherwise.
"""
import os
import re
import statistics
import subprocess
import sys
import time

TIME_GOAL = 1.1
MEMORY_GOAL = 1.15


def environment():
    return dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))


def first_paint(program):
    """One start: (ms to the first picture shown, ms to the first paint event, CPU ms of
    the whole process, peak MiB)."""
    start = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
    child = subprocess.Popen([program], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                             env=environment())
    marks = {}
    for line in child.stdout:
        mark, _, reported = line.partition(b" ")
        marks[mark] = (int(reported) - start) / 1e6
    _, status, usage = os.wait4(child.pid, 0)
    child.stdout.close()
    if set(marks) != {b"painted", b"shown"} or status != 0:
        sys.exit(f"{program} did not paint (status {status})")
    cpu = usage.ru_utime + usage.ru_stime
    return marks[b"shown"], marks[b"painted"], cpu * 1000.0, usage.ru_maxrss / 1024.0


MAXIMUM_RESIDENT = re.compile(r"Maximum resident set size \(kbytes\): (\d+)")


def whole_process(program):
    """One start run to its end, one under /usr/bin/time -v: (elapsed ms, CPU ms, peak
    MiB as that tool reports it)."""
    start = time.perf_counter()
    child = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                             env=environment())
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = (time.perf_counter() - start) * 1000.0
    if status != 0:
        sys.exit(f"{program} failed (status {status})")
    result = subprocess.run(["/usr/bin/time", "-v", program], stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, env=environment(), text=True, check=False)
    if result.returncode != 0:
        sys.exit(f"{program} under /usr/bin/time failed (status {result.returncode})")
    resident = MAXIMUM_RESIDENT.search(result.stderr)
    if resident is None:
        sys.exit("/usr/bin/time -v printed no maximum resident set size")
    cpu = (usage.ru_utime + usage.ru_stime) * 1000.0
    return elapsed, cpu, int(resident.group(1)) / 1024.0


def one_processor():
    """Keeps this script and the programs it starts on one processor; returns its number.

    Interleaved starts otherwise tend to land on alternate processors, so that each
    program keeps to one of them, and on a virtual machine processors can differ in
    speed for minutes at a time: on the 2-processor build machine the first-paint ratio
    of one unchanged build then came out anywhere from 0.89 x to 1.41 x. On one
    processor it repeats within a few hundredths."""
    processor = min(os.sched_getaffinity(0))
    os.sched_setaffinity(0, {processor})
    return processor


def interleaved(measure, programs, runs):
    for program in programs.values():
        measure(program)
    samples = {name: [] for name in programs}
    for _ in range(runs):
        for name, program in programs.items():
            samples[name].append(measure(program))
    return samples


def medians(samples):
    return [statistics.median(column) for column in zip(*samples)]


def verdict(ratio, goal):
    return f"{ratio:.3f} x  (goal at most {goal} x: {'met' if ratio <= goal else 'NOT met'})"


def report(title, samples, time_names):
    """Prints each program's (times..., CPU, memory) medians and the ratios between
    them; the first of the times is the one judged against the goal."""
    print(title)
    figures = {}
    for name, runs_of_one in samples.items():
        figures[name] = medians(runs_of_one)
        *times, cpu, rss = figures[name]
        shown = "   ".join(f"{time_name} {value:6.1f} ms"
                           for time_name, value in zip(time_names, times))
        print(f"  {name:12s} {shown}   CPU {cpu:6.1f} ms   peak memory {rss:5.1f} MiB")
    ours, bare = figures.values()
    for index, time_name in enumerate(time_names):
        ratio = ours[index] / bare[index]
        judged = verdict(ratio, TIME_GOAL) if index == 0 else f"{ratio:.3f} x"
        print(f"  {'ratio' if index == 0 else '':12s} {time_name:14s} {judged}")
    print(f"  {'':12s} {'CPU':14s} {ours[-2] / bare[-2]:.3f} x")
    print(f"  {'':12s} {'memory':14s} {verdict(ours[-1] / bare[-1], MEMORY_GOAL)}")


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 50
    programs = {
        "tarnquist": os.path.join(build, "bin", "ui_startup_probe"),
        "bare window": os.path.join(build, "bin", "ui_bare_window"),
    }
    processor = one_processor()
    print(f"Load average before: {os.getloadavg()[0]:.1f} on {os.cpu_count()} processors; "
          f"every run on processor {processor}")
    report(f"To the first picture, medians of {runs} interleaved runs:",
           interleaved(first_paint, programs, runs), ("picture shown", "paint event"))
    report(f"Whole processes, medians of {runs} interleaved runs "
           "(peak memory as /usr/bin/time -v reports it):",
           interleaved(whole_process, programs, runs), ("elapsed",))
    print(f"Load average after:  {os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    main()
