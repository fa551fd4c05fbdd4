// The browser page's printer (platform/browser_printer.h) as the program's
// current printer: it hands each command's print to the page.
#ifndef QUORRIN_PLATFORM_WEB_BROWSER_PRINTER_WEB_H_
#define QUORRIN_PLATFORM_WEB_BROWSER_PRINTER_WEB_H_

#include <string>

#include "platform/browser_printer.h"

namespace quorrin {

// The program-wide printer, which CurrentPrinter() also gives. Its pictures
// have no names until the window's holders name them (SetPictureNamer).
BrowserPrinter& PagePrinter();

// The display list of the last print (the sheet tool's --format ops text);
// empty before the first, and while the next is drawn.
const std::string& LastDisplayList();

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_WEB_BROWSER_PRINTER_WEB_H_
