"""The README's nidaqmx-python command, run as a user on Debian runs it.

The block is taken from the README itself: its install line must name
packages that are installed, and its command, run by bash from the
sources' root with a plain Debian PATH (none of pyenv's or conda's python3
ahead of Debian's) and nothing of this suite's environment, must print the
simulated rig's devices as the README says. Only the folders that this run
was given for the build and the vendor's package stand in for the README's
build/ and ../shared/vendor.
"""

import os
import re
import subprocess
import unittest

import simulation

README = os.path.join(simulation.ROOT, "README.md")
DEBIAN_PATH = "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"


def readme_commands():
    """The commands of the README's sh block that runs nidaqmx-python, with
    their continued lines joined."""
    with open(README, encoding="utf-8") as file:
        text = file.read()
    blocks = [block for block in re.findall(r"^```sh\n(.*?)^```", text, re.S | re.M)
              if "LD_LIBRARY_PATH=build/nidaqmx" in block]
    if len(blocks) != 1:
        raise AssertionError(f"README.md has {len(blocks)} sh blocks that run nidaqmx-python, not one")
    return [command.strip() for command in blocks[0].replace("\\\n", " ").splitlines() if command.strip()]


def installed(package):
    status = subprocess.run(["dpkg-query", "-W", "-f=${Status}", package], capture_output=True, text=True)
    return status.returncode == 0 and "ok installed" in status.stdout


class ReadmeCommand(unittest.TestCase):
    def test_the_install_line_names_installed_packages(self):
        install = [command for command in readme_commands() if command.startswith("sudo apt-get install")]
        self.assertEqual(len(install), 1, "the README's block has no one apt-get install line")
        packages = install[0].split()[3:]
        self.assertIn("python3-numpy", packages)
        self.assertEqual([package for package in packages if not installed(package)], [])

    def test_the_command_runs_as_written_with_debians_path(self):
        commands = [command for command in readme_commands() if not command.startswith("sudo ")]
        self.assertEqual(len(commands), 1, "the README's block has no one command to run")
        command = commands[0]
        self.assertIn("/usr/bin/python3", command)
        build = os.environ.get("LD_LIBRARY_PATH", "").split(":")[0] or os.path.join(simulation.ROOT, "build", "nidaqmx")
        command = command.replace("LD_LIBRARY_PATH=build/nidaqmx", f"LD_LIBRARY_PATH={build}")
        command = command.replace("../shared/vendor", simulation.VENDOR)
        environment = {"PATH": DEBIAN_PATH, "HOME": os.environ.get("HOME", "/"), "LANG": "C.UTF-8"}
        run = subprocess.run(["bash", "-c", command], cwd=simulation.ROOT, env=environment, capture_output=True,
                             text=True, timeout=120)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertTrue(run.stdout.startswith("['Dev1', 'SimChassis1', "), run.stdout)


if __name__ == "__main__":
    unittest.main()
