"""Runs a test file's unittest cases and writes their results as a GoogleTest-style XML report,
so that the windows step counts each case (tools/cross/count-results.py).

    python3 TEST_FILE.py [--report PATH] [unittest arguments]
"""
import pathlib
import sys
import time
import unittest
import xml.etree.ElementTree as ElementTree


class _Recorder(unittest.TextTestResult):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.cases = []
        self._started = 0.0

    def startTest(self, test):
        self._started = time.monotonic()
        super().startTest(test)

    def _record(self, test, outcome, message=""):
        self.cases.append((test, outcome, message, time.monotonic() - self._started))

    def addSuccess(self, test):
        super().addSuccess(test)
        self._record(test, "passed")

    def addFailure(self, test, err):
        super().addFailure(test, err)
        self._record(test, "failure", self._exc_info_to_string(err, test))

    def addError(self, test, err):
        super().addError(test, err)
        self._record(test, "failure", self._exc_info_to_string(err, test))

    def addSkip(self, test, reason):
        super().addSkip(test, reason)
        self._record(test, "skipped", reason)

    def addSubTest(self, test, subtest, err):
        super().addSubTest(test, subtest, err)
        if err is not None:
            self._record(subtest, "failure", self._exc_info_to_string(err, test))


def _write(path, cases):
    suites = ElementTree.Element("testsuites")
    suite = ElementTree.SubElement(suites, "testsuite", name="windows_e2e", tests=str(len(cases)))
    for test, outcome, message, seconds in cases:
        case = ElementTree.SubElement(suite, "testcase", name=test.id().split(".")[-1],
                                      classname=".".join(test.id().split(".")[:-1]),
                                      time=f"{seconds:.3f}",
                                      result="skipped" if outcome == "skipped" else "completed")
        if outcome == "failure":
            ElementTree.SubElement(case, "failure", message=message.splitlines()[-1]).text = message
    pathlib.Path(path).parent.mkdir(parents=True, exist_ok=True)
    ElementTree.ElementTree(suites).write(path, encoding="utf-8", xml_declaration=True)


def main(module_name="__main__"):
    report = None
    argv = list(sys.argv)
    if "--report" in argv:
        at = argv.index("--report")
        report = argv[at + 1]
        del argv[at:at + 2]
    program = unittest.main(module=module_name, argv=argv, exit=False, verbosity=2,
                            testRunner=unittest.TextTestRunner(resultclass=_Recorder, verbosity=2,
                                                               stream=sys.stdout))
    result = program.result
    if report:
        _write(report, result.cases)
    sys.exit(0 if result.wasSuccessful() and result.testsRun > 0 else 1)
