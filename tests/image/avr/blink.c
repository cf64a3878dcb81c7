/* A small program for any AVR: toggles PORTB and keeps a table in flash. */
#include <avr/io.h>
#include <avr/pgmspace.h>

static const uint8_t kPattern[] PROGMEM = {0x01, 0x03, 0x07, 0x0F, 0x1F, 0x3F, 0x7F, 0xFF};

int main(void) {
    DDRB = 0xFF;
    for (uint8_t i = 0;; i = (i + 1) & 7) {
        PORTB = pgm_read_byte(&kPattern[i]);
        for (volatile uint16_t d = 0; d < 5000; ++d) {
        }
    }
}
