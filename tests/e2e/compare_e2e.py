"""Drives the real program's Compare Offers window through AT-SPI: every result
is heard with its value, the cheapest offer is named in words, and no old value
is heard while the offers give no result."""

import pyatspi

from e2e import check, descendant, exit_through_menu, press, running_program, wait_for

ROWS = ("Payment", "Total paid", "Total interest", "At closing", "APR", "Effective rate",
        "Cost over horizon", "Break-even vs. A")


def label_names(window):
    found = pyatspi.findAllDescendants(
        window, lambda acc: acc is not None and acc.getRole() == pyatspi.ROLE_LABEL)
    return [acc.name for acc in found]


def heard_results(window):
    """The results as heard: {(offer, row): value}."""
    results = {}
    for name in label_names(window):
        for offer in "AB":
            for row in ROWS:
                prefix = f"Offer {offer} {row}: "
                if name.startswith(prefix):
                    results[(offer, row)] = name[len(prefix):]
    return results


def main():
    with running_program() as (process, app, window):
        file_menu = descendant(window, "File", (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM))
        check(file_menu is not None, "no File menu")
        press(file_menu, "ShowMenu")
        item = wait_for("File > Compare Offers", lambda: descendant(
            app, "Compare Offers...", (pyatspi.ROLE_MENU_ITEM,)), 5)
        press(item, "Press")
        compare = wait_for("the Compare Offers window", lambda: descendant(
            app, "Compare Offers", (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME)))

        results = wait_for("every result with its value",
                           lambda: (r := heard_results(compare)) and len(r) == 2 * len(ROWS)
                           and all(r.values()) and r, 5)
        check(results[("A", "Payment")] == "$786.70",
              f"offer A's payment is heard as {results[('A', 'Payment')]!r}")
        check(results[("A", "APR")] == "8.750%", f"offer A's APR is heard as {results[('A', 'APR')]!r}")
        names = label_names(compare)
        check("Offer B: cheapest over the horizon" in names,
              f"the cheapest offer is not named in words: {names}")
        check("Offer A: cheapest over the horizon" not in names, "offer A is called cheapest")

        rate = descendant(compare, "Offer A Annual rate (%)", (pyatspi.ROLE_SPIN_BUTTON,))
        check(rate is not None, "no spin box named Offer A Annual rate (%)")
        rate.queryValue().currentValue = 150.0
        reason = "Offer A: The rate must be from 0% to 100%."
        wait_for("the engine's reason", lambda: reason in label_names(compare), 5)
        check(not heard_results(compare).get(("A", "Payment")),
              "offer A's old payment is still heard")
        check(not any("cheapest" in name for name in label_names(compare)),
              "an offer is still called cheapest")

        press(descendant(compare, "Close", (pyatspi.ROLE_PUSH_BUTTON,)), "Press")
        exit_through_menu(app, file_menu, process)
    print("comparison end-to-end: ok")


if __name__ == "__main__":
    main()
