#include <cstdio>

int main(int, char**) {
    std::puts("vellora");
    return 0;
}
