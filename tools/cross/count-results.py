#!/usr/bin/env python3
"""count-results.py BUILD_DIR JUNIT_FILE: the cases that ctest ran in a cross build, counted.

A test program registered as one ctest test (tests/cmake/GoogleTest.cmake) counts with its
cases, read from its GoogleTest report; any other ctest test counts as one. A program that
failed without a failed case in its report (a crash, a timeout, no report) is one failure more,
and so is a run without any test (no report from ctest, or an empty one).
Prints "N passed, M failed, K skipped".
"""
import pathlib
import sys
import xml.etree.ElementTree as ElementTree

build, junit = pathlib.Path(sys.argv[1]), sys.argv[2]
passed = failed = skipped = 0
try:
    ctest_cases = list(ElementTree.parse(junit).getroot().iter("testcase"))
    empty = f"no tests ran in {build}"
except (OSError, ElementTree.ParseError) as error:
    ctest_cases, empty = [], f"no report from ctest: {error}"
if not ctest_cases:
    print(f"count-results.py: {empty}", file=sys.stderr)
    failed += 1
for case in ctest_cases:
    ctest_failed = case.get("status") not in ("run", "pass", "passed")
    report = build / "gtest-reports" / (case.get("name") + ".xml")
    if report.exists():
        cases = list(ElementTree.parse(report).getroot().iter("testcase"))
        bad = sum(1 for c in cases if c.find("failure") is not None)
        skip = sum(1 for c in cases if c.get("result") == "skipped" or c.get("status") == "notrun")
        passed += len(cases) - bad - skip
        failed += bad + (1 if ctest_failed and bad == 0 else 0)
        skipped += skip
    elif ctest_failed:
        failed += 1
    else:
        passed += 1
print(f"{passed} passed, {failed} failed, {skipped} skipped")
