"""The cases of one test script, run in order and written as a GoogleTest report, so that
tools/windows-test.sh counts each case (tools/cross/count-results.py).

    cases = TestCases("windows_package_install")
    @cases.case
    def installs_silently(): ...        # fails by raising (assert, or any exception);
                                        # raise Skip("why") when it cannot run here
    sys.exit(cases.run(report_path))
"""
import os
import time
import traceback
import xml.etree.ElementTree as ElementTree


class Skip(Exception):
    """A case that cannot run here, and says why."""


class TestCases:
    def __init__(self, suite):
        self.suite = suite
        self.cases = []

    def case(self, function):
        self.cases.append(function)
        return function

    def run(self, report_path):
        """Runs every case, prints each result, writes the report; 0 when all passed, else 1."""
        suite = ElementTree.Element("testsuite", name=self.suite)
        failures = 0
        for function in self.cases:
            started = time.monotonic()
            skipped = failure = None
            try:
                function()
            except Skip as reason:
                skipped = str(reason)
            except Exception as error:  # a case fails; the next ones still run
                failure = f"{type(error).__name__}: {error}"
                detail = traceback.format_exc()
            seconds = time.monotonic() - started
            element = ElementTree.SubElement(suite, "testcase", name=function.__name__,
                                             classname=self.suite, time=f"{seconds:.3f}")
            if skipped:
                element.set("result", "skipped")
                ElementTree.SubElement(element, "skipped", message=skipped)
                print(f"skipped {function.__name__}: {skipped}", flush=True)
            elif failure:
                failures += 1
                ElementTree.SubElement(element, "failure", message=failure).text = detail
                print(f"FAILED {function.__name__} ({seconds:.1f} s): {failure}", flush=True)
            else:
                print(f"passed {function.__name__} ({seconds:.1f} s)", flush=True)
        suite.set("tests", str(len(self.cases)))
        suite.set("failures", str(failures))
        root = ElementTree.Element("testsuites")
        root.append(suite)
        os.makedirs(os.path.dirname(os.path.abspath(report_path)), exist_ok=True)
        ElementTree.ElementTree(root).write(report_path, encoding="utf-8", xml_declaration=True)
        return 1 if failures else 0
