/*
 * Enters the Windows program, handing run the packaged page and returning its exit code.
 */
#include <windows.h>

#include "app/application_context.hpp"
#include "app/run.hpp"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*arguments*/, int /*show*/) {
    return trevale::run(trevale::packaged_page);
}
