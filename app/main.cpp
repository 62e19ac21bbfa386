#include "Ludarium.h"

int main(int argc, char* argv[])
{
    return Ludarium(argc, argv);
}
