/*
 * Entry point: passes the command line to dz::runProgram and returns its result as the exit code.
 */
#include "app/startup.h"

int main(int argc, char** argv)
{
    return dz::runProgram(argc, argv);
}
