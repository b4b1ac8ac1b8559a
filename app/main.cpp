/*
 * Passes the command line to run() and returns its exit code.
 */
#include "app/src/App.h"

int main(int argc, char** argv) {
    return starmane::app::run(argc, argv);
}
