#!/usr/bin/env python3
"""Times CPython's plistlib on one file: prints the median load time in milliseconds.

Usage: plistlib_load.py FILE [REPEAT]. bench_plist_load runs it to put plistlib beside our reader;
it can also be run alone on any property list.
"""
import plistlib
import statistics
import sys
import time


def main() -> int:
    path = sys.argv[1]
    repeat = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    with open(path, "rb") as handle:
        data = handle.read()
    plistlib.loads(data)  # warm-up
    times = []
    for _ in range(max(1, repeat)):
        start = time.perf_counter()
        plistlib.loads(data)
        times.append((time.perf_counter() - start) * 1000.0)
    print(f"{statistics.median(times):.3f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
