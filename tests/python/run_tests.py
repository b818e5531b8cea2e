"""Runs the vendor's Python package against the simulated driver.

    PYTHONPATH=tests/python LD_LIBRARY_PATH=build/nidaqmx /usr/bin/python3 tests/python/run_tests.py

LD_LIBRARY_PATH must name the build's nidaqmx folder before Python starts:
the package finds libnidaqmx.so there and loads it by its SONAME. The tests
are skipped, saying so, when ../shared/vendor, where the package lives, is
absent.
"""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

try:
    import simulation
except unittest.SkipTest as reason:
    print(f"tests/python skipped: {reason}")
    sys.exit(0)

suite = unittest.defaultTestLoader.discover(HERE, pattern="test_*.py", top_level_dir=HERE)
result = unittest.TextTestRunner(verbosity=2).run(suite)
simulation.report()
failed = len(result.failures) + len(result.errors)
print(f"{result.testsRun - failed - len(result.skipped)} passed, {failed} failed, {len(result.skipped)} skipped")
sys.exit(0 if result.wasSuccessful() and result.testsRun > 0 else 1)
