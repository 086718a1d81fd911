#!/usr/bin/python3
"""What a screen reader hears of a running game, read over AT-SPI the way Orca reads it.

Usage: screenreader.py probe            exit 0 when the accessibility bus answers
       screenreader.py play <game pid>  plays a game by AT-SPI alone and checks every name
       screenreader.py photo <game pid> a game started with a photo: START, the Chooser
                                        heard and its Play pressed, the square dealt
       screenreader.py solve <game pid> solves the board being played, to "You Win !"

`play` takes what it expects from the environment (see test_screenreader.sh), so another
language or board size is a matter of other values. It prints what it heard, one line each.
"""

import os
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

WINDOW_ROLES = {"frame", "dialog", "window", "alert"}
CELL_ROLES = {"push button", "table cell"}
PRESS_NAMES = {"press", "click"}


class Fault(Exception):
    pass


def heard(text):
    print("heard: " + text, flush=True)


def expect(name):
    value = os.environ.get(name)
    if value is None:
        raise Fault(f"{name} is not set")
    return value


# Names the game announced as changed ("object:property-change:accessible-name"): a screen
# reader speaks a changed name from that event, it does not ask again.
announced = []


def on_name_changed(event):
    announced.append(event.any_data if isinstance(event.any_data, str) else event.source.name)


def listen_for_names():
    listener = Atspi.EventListener.new(on_name_changed)
    listener.register("object:property-change:accessible-name")
    listeners.append(listener)  # kept alive while the game plays


listeners = []


def wait_for(what, probe, timeout=20.0):
    """Calls probe until it returns something true; gives that back or fails naming `what`."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        while GLib.MainContext.default().iteration(False):
            pass  # deliver the events that came meanwhile
        try:
            got = probe()
        except (GLib.Error, RuntimeError):
            got = None  # an object gone while it was read: look again
        except Fault as e:
            got, last = None, e
        if got:
            return got
        if time.monotonic() > deadline:
            raise Fault(f"waited {timeout:.0f} s for {what}"
                        + (f": {last}" if last else ""))
        time.sleep(0.1)


def children(acc):
    out = []
    for i in range(acc.childCount):
        c = acc.getChildAtIndex(i)
        if c is not None:
            out.append(c)
    return out


def descendants(acc, skip_roles=()):
    out = []
    for c in children(acc):
        out.append(c)
        if c.getRoleName() not in skip_roles:
            out.extend(descendants(c, skip_roles))
    return out


def shown(acc):
    st = acc.getState()
    return st.contains(pyatspi.STATE_VISIBLE) and st.contains(pyatspi.STATE_SHOWING)


def actions(acc):
    try:
        ai = acc.queryAction()
    except NotImplementedError:
        return []
    return [ai.getName(i) for i in range(ai.nActions)]


def press(acc):
    names = actions(acc)
    for i, n in enumerate(names):
        if n.lower() in PRESS_NAMES:
            acc.queryAction().doAction(i)
            return
    raise Fault(f'{acc.getRoleName()} "{acc.name}" has no press action (only {names})')


def describe(acc):
    acts = actions(acc)
    return f'{acc.getRoleName()} "{acc.name}"' + (f" [{', '.join(acts)}]" if acts else "")


def find_app(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app.get_process_id() == pid:
            # Names change as the game plays: read them fresh every time.
            app.set_cache_mask(Atspi.Cache.NONE)
            return app
    return None


def windows_named(app, name):
    return [w for w in children(app) if w.name == name and shown(w)]


def window(app, name):
    try:
        w = wait_for(f'a window named "{name}"', lambda: windows_named(app, name))[0]
    except Fault as e:
        there = [f'{w.getRoleName()} "{w.name}"' for w in children(app) if shown(w)]
        raise Fault(f"{e}; the windows are: {', '.join(there) or 'none'}") from None
    if w.getRoleName() not in WINDOW_ROLES:
        raise Fault(f'the window "{name}" has the role {w.getRoleName()}')
    heard(f'window: {w.getRoleName()} "{w.name}"')
    return w


def gone(app, name):
    wait_for(f'the window "{name}" to go', lambda: not windows_named(app, name), 10)


def button(win, name):
    for b in descendants(win):
        if b.getRoleName() == "push button" and b.name == name:
            if not shown(b):
                raise Fault(f'the button "{name}" is there but not shown')
            return b
    raise Fault(f'no button "{name}" in the window "{win.name}"; it has: '
                + "; ".join(describe(d) for d in descendants(win) if d.name))


class Cells:
    """Reads the board's cells by the names the game gives them."""

    def __init__(self, grid):
        self.grid = grid
        self.count = grid * grid
        template = expect("SR_CELL")
        self.empty = expect("SR_EMPTY")
        self.in_place = expect("SR_IN_PLACE")
        self.not_in_place = expect("SR_NOT_IN_PLACE")
        pattern = re.escape(template)
        for key, rx in (("tile", r"(?P<tile>\d+)"), ("cells", str(self.count)),
                        ("row", r"(?P<row>\d+)"), ("column", r"(?P<column>\d+)"),
                        ("place", "(?P<place>%s|%s)" % (re.escape(self.in_place),
                                                        re.escape(self.not_in_place)))):
            pattern = pattern.replace(re.escape("{%s}" % key), rx)
        self.rx = re.compile(pattern + r"\Z")

    def read(self, main):
        """The cells in board order, each (accessible, tile number or None, in place)."""
        found = []
        for acc in descendants(main, skip_roles=("menu bar",)):
            m = self.rx.match(acc.name)
            if m is None and acc.name != self.empty:
                continue  # not a cell
            if acc.getRoleName() not in CELL_ROLES:
                raise Fault(f"a cell has the role {describe(acc)}")
            ext = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            found.append((ext, acc, m))
        if len(found) != self.count:
            raise Fault(f"{len(found)} cells, not {self.count}: "
                        + "; ".join(describe(f[1]) for f in found))
        # Where a cell is on the screen must be where its name says it is.
        found.sort(key=lambda f: (f[0].y, f[0].x))
        side = found[0][0].width
        x0, y0 = min(f[0].x for f in found), found[0][0].y
        cells = []
        for index, (ext, acc, m) in enumerate(found):
            row = round((ext.y - y0) / side) + 1
            column = round((ext.x - x0) / side) + 1
            if (row - 1) * self.grid + column - 1 != index:
                raise Fault(f"the cells are not a {self.grid} x {self.grid} grid")
            if not PRESS_NAMES & {a.lower() for a in actions(acc)}:
                raise Fault(f"cell at row {row}, column {column} has no press action: "
                            + describe(acc))
            if m is None:
                cells.append((acc, None, False))
                continue
            if (int(m["row"]), int(m["column"])) != (row, column):
                raise Fault(f'the cell at row {row}, column {column} says "{acc.name}"')
            tile = int(m["tile"])
            home = tile - 1 == index
            if home and m["place"] != self.in_place:
                raise Fault(f'tile {tile} is home but the cell says "{acc.name}"')
            cells.append((acc, tile, m["place"] == self.in_place))
        return cells

    def check_deal(self, cells):
        tiles = sorted(t for _, t, _ in cells if t is not None)
        if tiles != list(range(1, self.count + 1)):
            raise Fault(f"the cells do not hold each tile once: {tiles}")


def name_becomes(acc, want, what):
    wait_for(f'{what} to be named "{want}" (it is "{acc.name}")',
             lambda: acc.name == want, 5)


def play(pid):
    grid = int(expect("SR_GRID"))
    app = wait_for(f"the game (pid {pid}) on the accessibility bus", lambda: find_app(pid))
    heard(f'application: "{app.name}"')
    listen_for_names()

    # The Start card.
    start = window(app, expect("SR_START"))
    for name in expect("SR_START_BUTTONS").split("|"):
        heard("  " + describe(button(start, name)))
    press(button(start, expect("SR_START_BUTTONS").split("|")[0]))
    main = window(app, expect("SR_MAIN"))
    gone(app, expect("SR_START"))

    # Main: its buttons, menus and cells, and nothing hidden.
    cells = Cells(grid)
    board = wait_for("a dealt board", lambda: cells.read(main))
    cells.check_deal(board)
    want_buttons = sorted(expect("SR_MAIN_BUTTONS").split("|"))
    got_buttons = []
    for acc in descendants(main, skip_roles=("menu bar",)):
        if not shown(acc):
            raise Fault(f"a hidden {describe(acc)} is exposed in the Main window")
        if acc.getRoleName() == "push button" and not cells.rx.match(acc.name) \
                and acc.name != cells.empty:
            got_buttons.append(acc.name)
            heard("  " + describe(acc))
    if sorted(got_buttons) != want_buttons:
        raise Fault(f"Main's buttons are {got_buttons}, not {want_buttons}")

    bars = [a for a in descendants(main) if a.getRoleName() == "menu bar"]
    if len(bars) != 1:
        raise Fault(f"{len(bars)} menu bars in Main")
    want_menus = [line.split("|") for line in expect("SR_MENUS").split("\n")]
    got_menus = []
    for title in children(bars[0]):
        items = [i.name for m in children(title) for i in children(m)
                 if i.getRoleName() == "menu item"]
        got_menus.append([title.name] + items)
        heard(f'  menu "{title.name}": ' + ", ".join(f'"{i}"' for i in items))
    if got_menus != want_menus:
        raise Fault(f"the menus are {got_menus}, not {want_menus}")
    for acc, _, _ in board:
        heard(f"  {describe(acc)}")

    # A press picks the tile up and a second press on the same cell puts it back; each time
    # the new name is announced.
    first, name = board[0][0], board[0][0].name
    for want, what in ((cells.empty, "pressed"), (name, "pressed again")):
        announced.clear()
        press(first)
        name_becomes(first, want, f"the cell {what}")
        wait_for(f'"{want}" announced (heard {announced})', lambda: want in announced, 5)
        heard(f'  {what}: announced "{want}"')

    # The hint: its window, its named picture, its Close button.
    press(button(main, expect("SR_HINT_BUTTON")))
    hint = window(app, expect("SR_HINT"))
    pictures = [a for a in descendants(hint) if a.getRoleName() in ("image", "graphic")]
    if [p.name for p in pictures] != [expect("SR_HINT_PICTURE")]:
        raise Fault("the hint's pictures are named "
                    + str([p.name for p in pictures]))
    heard("  " + describe(pictures[0]))
    close = button(hint, expect("SR_HINT_CLOSE"))
    heard("  " + describe(close))
    press(close)
    gone(app, expect("SR_HINT"))

    solve_and_win(app, main, cells)


def solve_and_win(app, main, cells):
    # Solve by ear: bring each cell's own tile to it, then "You Win !".
    moves = 0
    while True:
        board = cells.read(main)
        wrong = [i for i, (_, _, placed) in enumerate(board) if not placed]
        if not wrong:
            break
        to = wrong[0]
        fro = next(i for i, (_, t, _) in enumerate(board) if t == to + 1)
        press(board[to][0])
        name_becomes(board[to][0], cells.empty, f"cell {to + 1} after a press")
        press(board[fro][0])
        moves += 1
        if moves > cells.count:
            raise Fault(f"{moves} moves and the board is not whole")
        wait_for(f"cell {to + 1} to hold its own tile",
                 lambda: (m := cells.rx.match(board[to][0].name)) and
                 int(m["tile"]) == to + 1, 5)
    heard(f"  solved in {moves} moves")
    win = window(app, expect("SR_WIN"))
    ok = button(win, expect("SR_WIN_OK"))
    # What a screen reader says on its own: the window as it becomes active, then its focus.
    wait_for(f'"{win.name}" active with "{ok.name}" focused',
             lambda: win.getState().contains(pyatspi.STATE_ACTIVE)
             and ok.getState().contains(pyatspi.STATE_FOCUSED), 10)
    heard("  " + describe(ok) + " (focused)")
    press(ok)
    gone(app, expect("SR_WIN"))
    cells.check_deal(wait_for("a new deal", lambda: cells.read(main)))
    heard("  a new picture is dealt")


def photo(pid):
    """A photo from the command line: START, then the Chooser, heard with what it is and what
    each key does, its frame focused; Play pressed by ear deals the photo's square."""
    grid = int(expect("SR_GRID"))
    app = wait_for(f"the game (pid {pid}) on the accessibility bus", lambda: find_app(pid))
    start = window(app, expect("SR_START"))
    press(button(start, expect("SR_START_BUTTONS").split("|")[0]))
    main = window(app, expect("SR_MAIN"))
    chooser = window(app, expect("SR_CHOOSER"))
    keys = expect("SR_CHOOSER_KEYS")
    if chooser.description != keys:
        raise Fault(f'the Chooser is described as "{chooser.description}"')
    heard(f'  described: "{chooser.description}"')
    frames = [a for a in descendants(chooser) if a.name == expect("SR_CHOOSER_FRAME")]
    if len(frames) != 1 or frames[0].description != keys:
        raise Fault("no frame named and described with the keys; the Chooser has: "
                    + "; ".join(describe(d) for d in descendants(chooser) if d.name))
    wait_for(f'"{frames[0].name}" focused',
             lambda: frames[0].getState().contains(pyatspi.STATE_FOCUSED), 10)
    heard("  " + describe(frames[0]) + " (focused)")
    heard("  " + describe(button(chooser, expect("SR_CHOOSER_CANCEL"))))
    play_button = button(chooser, expect("SR_CHOOSER_PLAY"))
    heard("  " + describe(play_button))
    press(play_button)
    gone(app, expect("SR_CHOOSER"))
    cells = Cells(grid)
    cells.check_deal(wait_for("the photo's square dealt", lambda: cells.read(main)))
    heard("  the photo's square is dealt")


def solve(pid):
    """Solves the board being played by ear, to "You Win !" and the next picture."""
    app = wait_for(f"the game (pid {pid}) on the accessibility bus", lambda: find_app(pid))
    listen_for_names()
    solve_and_win(app, window(app, expect("SR_MAIN")), Cells(int(expect("SR_GRID"))))


def main():
    if len(sys.argv) >= 2 and sys.argv[1] == "probe":
        try:
            pyatspi.Registry.getDesktop(0).childCount  # noqa: B018
        except Exception as e:  # any failure here means no usable bus
            print(f"the accessibility bus does not answer: {e}", file=sys.stderr)
            return 1
        return 0
    if len(sys.argv) == 3 and sys.argv[1] in ("play", "photo", "solve"):
        try:
            {"play": play, "photo": photo, "solve": solve}[sys.argv[1]](int(sys.argv[2]))
        except Fault as e:
            print(f"FAIL: {e}", file=sys.stderr)
            return 1
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
