/*
 * Prints the program's title line and ends with status 0.
 */
#include <iostream>

int main() {
  std::cout << " Talvenor by SEXTANT & CLOCK. V13\n";
  return 0;
}
