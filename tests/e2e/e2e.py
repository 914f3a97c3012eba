"""Drives the real program through AT-SPI: the names a screen reader sees."""

import configparser
import contextlib
import os
import subprocess
import sys
import time

import pyatspi

WORK = sys.argv[1]
PROGRAM = os.path.join(WORK, "tarnquist")
TITLE = "Tarnquist, 1.6.14"


def wait_for(what, probe, seconds=20.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    raise AssertionError(f"timed out waiting for {what}")


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower() == "tarnquist":
            return app
    return None


def descendant(root, name, roles):
    return pyatspi.findDescendant(
        root, lambda acc: acc is not None and acc.name == name and acc.getRole() in roles)


def text_of(acc):
    return acc.queryText().getText(0, -1)


def cell(grid, column, row):
    return grid.queryTable().getAccessibleAt(row, column).name


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def press(acc, action_name):
    actions = acc.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    for i, name in enumerate(names):
        if name.lower() == action_name.lower():
            actions.doAction(i)
            return
    raise AssertionError(f"{acc.name!r} has no action {action_name!r}, only {names}")


@contextlib.contextmanager
def running_program():
    """Starts the program, waits for its main window on the accessibility bus and
    yields (process, app, window); a program still running afterwards is killed."""
    # Bring the registry up before the program looks for it.
    pyatspi.Registry.getDesktop(0).childCount
    process = subprocess.Popen([PROGRAM], cwd=WORK)
    try:
        app = wait_for("the program on the accessibility bus", application)
        window = wait_for("the main window",
                          lambda: descendant(app, TITLE, (pyatspi.ROLE_FRAME,)))
        yield process, app, window
    finally:
        if process.poll() is None:
            process.kill()


def exit_through_menu(app, file_menu, process):
    """Ends the program as a user would, with File > Exit, and checks it ended cleanly."""
    press(file_menu, "ShowMenu")
    exit_item = wait_for("File > Exit", lambda: descendant(
        app, "Exit", (pyatspi.ROLE_MENU_ITEM,)), 5)
    press(exit_item, "Press")
    check(process.wait(timeout=15) == 0, "the program did not end cleanly")


def main():
    with running_program() as (process, app, window):
        # Without a window manager the X input focus has to be given explicitly.
        window_id = subprocess.run(["xdotool", "search", "--sync", "--name", f"^{TITLE}$"],
                                   check=True, capture_output=True, text=True).stdout.split()[0]
        xdotool("windowfocus", "--sync", window_id)

        edit_roles = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT)
        loan = wait_for("the Loan field", lambda: descendant(window, "Loan", edit_roles))
        payment = descendant(window, "Payment", edit_roles)
        grid = descendant(window, "Spread", (pyatspi.ROLE_TABLE,))
        check(grid is not None, "no table named Spread")
        check(cell(grid, 4, 6) == " $786.70", f"start-up centre cell is {cell(grid, 4, 6)!r}")

        loan.queryComponent().grabFocus()
        wait_for("focus in the Loan field",
                 lambda: loan.getState().contains(pyatspi.STATE_FOCUSED), 5)
        xdotool("key", "--clearmodifiers", "ctrl+a")
        xdotool("type", "--delay", "20", "120000")
        xdotool("key", "Tab")

        wait_for("the recalculated centre cell", lambda: cell(grid, 4, 6) == " $944.04", 5)
        check(text_of(payment) == "$944.04", f"payment field reads {text_of(payment)!r}")
        check(cell(grid, 0, 6) == " $120,000", f"row header reads {cell(grid, 0, 6)!r}")

        loans = descendant(window, "Loans", (pyatspi.ROLE_RADIO_BUTTON,))
        check(loans is not None, "no radio button named Loans")
        press(loans, "Toggle")
        wait_for("the loans spread", lambda: cell(grid, 0, 0) == " Pmt / Rate", 5)

        file_menu = descendant(window, "File", (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM))
        check(file_menu is not None, "no File menu")
        exit_through_menu(app, file_menu, process)

    settings = configparser.ConfigParser()
    settings.optionxform = str
    check(settings.read(os.path.join(WORK, "Vornix.Ini")), "no settings file was written")
    saved = settings["LastValues"]
    check(saved["Loan"] == "120000", f"saved loan {saved['Loan']!r}")
    check(saved["Interest"] == "8.75", f"saved rate {saved['Interest']!r}")
    check(saved["Term"] == "360", f"saved term {saved['Term']!r}")
    print("end-to-end: ok")


if __name__ == "__main__":
    main()
