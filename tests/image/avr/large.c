/* A program whose flash tables reach beyond 64 KiB, so the image needs extended address
 * records. Each table stays below the 32 KiB object limit of avr-gcc. */
#include <avr/io.h>
#include <avr/pgmspace.h>

#define ROW(n) (uint8_t)(n), (uint8_t)(n + 1), (uint8_t)(n + 2), (uint8_t)(n + 3)
#define ROWS16(n) ROW(n), ROW(n + 4), ROW(n + 8), ROW(n + 12)
#define ROWS256(n)                                                                         \
    ROWS16(n), ROWS16(n + 16), ROWS16(n + 32), ROWS16(n + 48), ROWS16(n + 64),            \
        ROWS16(n + 80), ROWS16(n + 96), ROWS16(n + 112), ROWS16(n + 128), ROWS16(n + 144), \
        ROWS16(n + 160), ROWS16(n + 176), ROWS16(n + 192), ROWS16(n + 208),               \
        ROWS16(n + 224), ROWS16(n + 240)

const uint8_t kTableA[30000] PROGMEM __attribute__((used)) = {ROWS256(1), ROWS256(7)};
const uint8_t kTableB[30000] PROGMEM __attribute__((used)) = {ROWS256(3)};
const uint8_t kTableC[30000] PROGMEM __attribute__((used)) = {ROWS256(5), ROWS256(9)};

int main(void) {
    DDRB = 0xFF;
    for (;;) {
        PORTB = pgm_read_byte(&kTableA[PINB]) ^ pgm_read_byte_far(pgm_get_far_address(kTableC) + PINB);
    }
}
