#!/usr/bin/env python3
"""WebKit's own print of a page, as a PDF: what Safari's print command does.

WebKitGTK's WebDriver has no print command, so the page tests hand the
page's document, as it stands after a click, to this program. It loads it in
a WebKitGTK view with the site's address as its base, so the page's styles
and fonts come from the same server, and prints it with WebKit's print
operation to GTK's "Print to File" printer, on the paper the page's
@page rule asks for, with no margin (a user picks the paper in the dialog;
the page's margin is already zero).

Usage: webkit_print.py BASE_URL DOCUMENT.html WIDTH_MM HEIGHT_MM OUT.pdf
Needs a display (the tests' Xvfb) and python3-gi with gir1.2-webkit2-4.1 and
gir1.2-gtk-3.0. Exits 0 once the PDF is written, else 1 with the reason.
"""

import sys

import gi

gi.require_version('Gtk', '3.0')
gi.require_version('WebKit2', '4.1')
from gi.repository import GLib, Gtk, WebKit2  # noqa: E402

# A page that never settles fails the print rather than hanging the test.
TIMEOUT_S = 60
# Poll for the document and its fonts every 50 ms.
POLL_MS = 50


def main(argv):
    if len(argv) != 6:
        sys.stderr.write(__doc__)
        return 2
    base, document, width_mm, height_mm, out = argv[1:]
    with open(document, encoding='utf-8') as f:
        html = f.read()

    failure = []
    window = Gtk.OffscreenWindow()
    view = WebKit2.WebView()
    window.add(view)
    window.show_all()

    def fail(reason):
        failure.append(reason)
        Gtk.main_quit()

    def print_now():
        op = WebKit2.PrintOperation.new(view)
        settings = Gtk.PrintSettings()
        settings.set_printer('Print to File')
        settings.set(Gtk.PRINT_SETTINGS_OUTPUT_FILE_FORMAT, 'pdf')
        settings.set(Gtk.PRINT_SETTINGS_OUTPUT_URI, GLib.filename_to_uri(out))
        setup = Gtk.PageSetup()
        width, height = float(width_mm), float(height_mm)
        paper = Gtk.PaperSize.new_custom('quorrin', 'quorrin', width, height, Gtk.Unit.MM)
        setup.set_paper_size(paper)
        setup.set_orientation(Gtk.PageOrientation.PORTRAIT)
        for side in ('top', 'bottom', 'left', 'right'):
            getattr(setup, f'set_{side}_margin')(0, Gtk.Unit.MM)
        op.set_print_settings(settings)
        op.set_page_setup(setup)
        op.connect('finished', lambda *_: Gtk.main_quit())
        op.connect('failed', lambda _op, error: fail(error.message))
        op.print_()

    def poll():
        script = "document.readyState === 'complete' && document.fonts.status === 'loaded'"

        def answered(source, result):
            try:
                value = view.evaluate_javascript_finish(result)
            except GLib.Error as error:
                fail(error.message)
                return
            if value.to_boolean():
                print_now()
            else:
                GLib.timeout_add(POLL_MS, lambda: (poll(), False)[1])

        view.evaluate_javascript(script, -1, None, None, None, answered)

    def loaded(_view, event):
        if event == WebKit2.LoadEvent.FINISHED:
            poll()

    view.connect('load-changed', loaded)
    view.connect('load-failed', lambda _v, _e, uri, error: fail(f'{uri}: {error.message}'))
    GLib.timeout_add_seconds(TIMEOUT_S, lambda: fail(f'no print after {TIMEOUT_S} s'))
    view.load_html(html, base)
    Gtk.main()
    if failure:
        sys.stderr.write(f'webkit_print: {failure[0]}\n')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
