#include "app/startup.h"

int main(int argc, char **argv) { return veltrix::RunApplication(argc, argv); }
