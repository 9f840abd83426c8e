/*
 * Passes the command line to BackendTool::Main and exits with its result.
 */
#include "services/backend/server/BackendTool.h"

int main(int argc, char** argv) { return vellora::BackendTool::Main(argc, argv); }
