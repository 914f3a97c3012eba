"""The real program's settings file where it lives: ended by the signals of a
logout, installed where the user cannot write, and installed by the install rules
(marked as such), which keeps it in the user's folder whoever runs it.

The program is started with the signal already pending and blocked, and lets it
through once it handles it, so no test waits for the window to appear."""

import os
import pwd
import resource
import shutil
import signal
import stat
import subprocess
import sys
import tempfile

PROGRAM = sys.argv[1]
SKIP = 77
STORED = b"; kept by hand\n[LastValues]\nLoan=5000\nremember to back this up\nTerm=180\n; the end\n"
SAVED = (b"; kept by hand\n[LastValues]\nLoan=5000\nremember to back this up\nTerm=180\n"
         b"Interest=8.75\nPayment=786.7\n; the end\n")

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data, mode=0o644):
    if os.path.exists(path):
        os.chmod(path, 0o644)
    with open(path, "wb") as f:
        f.write(data)
    os.chmod(path, mode)


def install(folder):
    """A copy of the program in folder, as an installation would have it."""
    os.makedirs(folder, exist_ok=True)
    shutil.copy(PROGRAM, os.path.join(folder, "tarnquist"))
    os.chmod(folder, 0o755)
    return os.path.join(folder, "tarnquist")


def end_with(sig, program, config, user=None, file_size=None):
    """Runs the program until it handles sig; returns its exit code and standard error.
    file_size limits the size of the files it writes, as a full disk would."""
    def block():
        signal.pthread_sigmask(signal.SIG_BLOCK, {sig})
        if file_size is not None:
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (file_size, file_size))

    command = [program]
    if user is not None:
        entry = pwd.getpwuid(user)
        command = ["setpriv", f"--reuid={entry.pw_uid}", f"--regid={entry.pw_gid}",
                   "--clear-groups"] + command
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_CONFIG_HOME=config,
               HOME=config, XDG_RUNTIME_DIR=config)
    process = subprocess.Popen(command, env=env, preexec_fn=block, stderr=subprocess.PIPE)
    process.send_signal(sig)
    try:
        _, err = process.communicate(timeout=60)
    except subprocess.TimeoutExpired:
        process.kill()
        process.communicate()
        return None, b"did not end"
    return process.returncode, err


def signals_save(work):
    for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        folder = os.path.join(work, f"portable-{sig.name}")
        program = install(folder)
        write(os.path.join(folder, "Vornix.Ini"), STORED)
        config = os.path.join(work, f"config-{sig.name}")
        os.makedirs(config)
        code, err = end_with(sig, program, config)
        check(code == 0, f"{sig.name}: exit code {code}, {err!r}")
        check(read(os.path.join(folder, "Vornix.Ini")) == SAVED,
              f"{sig.name}: saved {read(os.path.join(folder, 'Vornix.Ini'))!r}")
        check(not os.path.exists(os.path.join(config, "Tarnquist")),
              f"{sig.name}: a writable program folder keeps its file")


def full_disk(work):
    """A portable copy whose folder, and the user's, cannot take the new file:
    the old file stays, no temporary file is left, and standard error says why."""
    ways = [("file size limit", "File too large")]
    if os.geteuid() == 0:
        ways.append(("full file system", "No space left on device"))
    else:
        print("SKIP: a full file system needs root to mount it; only the file size limit is tried")
    for way, reason in ways:
        disk = os.path.join(work, "disk-" + way.replace(" ", "-"))
        os.makedirs(disk)
        mounted = way == "full file system"
        if mounted:
            # Room for the program's copy, which is then filled up to the last block.
            size = os.path.getsize(PROGRAM) + (1 << 20)
            subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs", disk],
                           check=True)
        try:
            folder = os.path.join(disk, "portable")
            program = install(folder)
            ini = os.path.join(folder, "Vornix.Ini")
            write(ini, STORED)
            config = os.path.join(disk, "config")
            os.makedirs(os.path.join(config, "Tarnquist"))
            if mounted:
                try:
                    with open(os.path.join(disk, "filler"), "wb", buffering=0) as filler:
                        while True:
                            filler.write(b"x" * 65536)
                except OSError:
                    pass
            code, err = end_with(signal.SIGTERM, program, config,
                                 file_size=None if mounted else 16)
            check(code == 0, f"{way}: exit code {code}, {err!r}")
            check(read(ini) == STORED, f"{way}: the settings file became {read(ini)!r}")
            check(sorted(os.listdir(folder)) == ["Vornix.Ini", "tarnquist"],
                  f"{way}: left {os.listdir(folder)}")
            check(os.listdir(os.path.join(config, "Tarnquist")) == [],
                  f"{way}: left {os.listdir(os.path.join(config, 'Tarnquist'))}")
            expected = (f"not saved: {os.path.join(config, 'Tarnquist', 'Vornix.Ini')}: "
                        f"{reason}").encode()
            check(expected in err, f"{way}: standard error {err!r}")
        finally:
            if mounted:
                subprocess.run(["umount", disk], check=True)


def mark_installed(folder, installed_in):
    """The marker the install rules put beside the program."""
    with open(os.path.join(folder, "installed"), "w", encoding="utf-8") as marker:
        marker.write(installed_in + "\n")


def installed_by_the_rules(work):
    """Installed, the program keeps the values in the user's folder only, even where it
    could write beside itself (as root can anywhere); a copy of that folder is portable."""
    folder = os.path.join(work, "usr-lib-tarnquist")
    program = install(folder)
    mark_installed(folder, folder)
    ini = os.path.join(folder, "Vornix.Ini")
    write(ini, STORED)
    config = os.path.join(work, "config-installed")
    os.makedirs(config)
    code, err = end_with(signal.SIGTERM, program, config)
    check(code == 0, f"installed: exit code {code}, {err!r}")
    user_file = os.path.join(config, "Tarnquist", "Vornix.Ini")
    check(os.path.exists(user_file) and read(user_file) ==
          b"[LastValues]\nLoan=100000\nInterest=8.75\nTerm=360\nPayment=786.7\n",
          f"installed: user's file {read(user_file) if os.path.exists(user_file) else 'missing'!r}")
    check(read(ini) == STORED, f"installed: the file beside the program changed: {read(ini)!r}")

    copy = os.path.join(work, "portable-copy")
    shutil.copytree(folder, copy)
    config = os.path.join(work, "config-copy")
    os.makedirs(config)
    code, err = end_with(signal.SIGTERM, os.path.join(copy, "tarnquist"), config)
    check(code == 0, f"copy: exit code {code}, {err!r}")
    check(read(os.path.join(copy, "Vornix.Ini")) == SAVED,
          f"copy: saved {read(os.path.join(copy, 'Vornix.Ini'))!r}")
    check(not os.path.exists(os.path.join(config, "Tarnquist")),
          "copy: the values went to the user's folder")


def unprivileged_user():
    if os.geteuid() != 0:
        return "self"
    if shutil.which("setpriv") is None:
        return None
    try:
        entry = pwd.getpwnam("nobody")
    except KeyError:
        return None
    return entry.pw_uid


def owned_by(path, uid):
    if uid != "self":
        os.chown(path, uid, -1)


def read_only_folders(work, uid):
    user = None if uid == "self" else uid
    cases = [
        # name, what the program folder holds, the file's mode and owner
        ("without a stored file", None, None),
        ("with a stored file", STORED, 0o444),
    ]
    for name, stored, mode in cases:
        folder = os.path.join(work, "installed " + name.replace(" ", "-"))
        program = install(folder)
        ini = os.path.join(folder, "Vornix.Ini")
        if stored is not None:
            write(ini, stored, mode)
        os.chmod(folder, 0o555)
        config = os.path.join(work, "home " + name.replace(" ", "-"))
        os.makedirs(config)
        owned_by(config, uid)
        code, err = end_with(signal.SIGTERM, program, config, user)
        check(code == 0, f"read-only folder {name}: exit code {code}, {err!r}")
        user_file = os.path.join(config, "Tarnquist", "Vornix.Ini")
        expected = SAVED if stored is not None else (
            b"[LastValues]\nLoan=100000\nInterest=8.75\nTerm=360\nPayment=786.7\n")
        check(os.path.exists(user_file) and read(user_file) == expected,
              f"read-only folder {name}: user's file "
              f"{read(user_file) if os.path.exists(user_file) else 'missing'!r}")
        if stored is not None:
            check(read(ini) == stored, f"read-only folder {name}: program folder's file changed")
            # The user's file now wins: a changed copy in the program folder is not read.
            write(ini, b"[LastValues]\nLoan=1\n", mode)
            end_with(signal.SIGTERM, program, config, user)
            check(read(user_file) == expected, f"read-only folder {name}: stale copy read back")
        else:
            check(not os.path.exists(ini), f"read-only folder {name}: wrote beside the program")

    # A file the user may write, in a folder the user may not: updated in place.
    folder = os.path.join(work, "installed-writable-file")
    program = install(folder)
    ini = os.path.join(folder, "Vornix.Ini")
    write(ini, STORED, 0o644)
    owned_by(ini, uid)
    os.chmod(folder, 0o555)
    config = os.path.join(work, "home-writable-file")
    os.makedirs(config)
    owned_by(config, uid)
    code, err = end_with(signal.SIGTERM, program, config, user)
    check(code == 0, f"writable file: exit code {code}, {err!r}")
    check(read(ini) == SAVED, f"writable file: not updated in place: {read(ini)!r}")
    check(not os.path.exists(os.path.join(config, "Tarnquist")),
          "writable file: the values went to the user's folder")

    # Nowhere to write: the program still ends, and says where it failed.
    folder = os.path.join(work, "installed-nowhere")
    program = install(folder)
    os.chmod(folder, 0o555)
    config = os.path.join(work, "home-nowhere")
    os.makedirs(config)
    os.chmod(config, 0o555)
    code, err = end_with(signal.SIGTERM, program, config, user)
    check(code == 0, f"nowhere to write: exit code {code}, {err!r}")
    check(b"not saved: " + os.path.join(config, "Tarnquist", "Vornix.Ini").encode() in err,
          f"nowhere to write: standard error {err!r}")


def main():
    work = tempfile.mkdtemp(prefix="tarnquist-settings-")
    os.chmod(work, 0o755)
    try:
        signals_save(work)
        full_disk(work)
        installed_by_the_rules(work)
        uid = unprivileged_user()
        if uid is None:
            print("SKIP: the read-only folder cases need an unprivileged user "
                  "(setpriv and the user nobody); none is available")
            return SKIP if not failures else 1
        read_only_folders(work, uid)
    finally:
        for root, folders, _ in os.walk(work):
            for name in folders:
                os.chmod(os.path.join(root, name), 0o755)
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
