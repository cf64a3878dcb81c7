// A tiny firmware image for the end-to-end tests: code in FLASH, data in EEPROM.
#include <avr/eeprom.h>
#include <avr/io.h>
#include <util/delay.h>

#ifndef BLINK_MS
#define BLINK_MS 100
#endif

uint8_t EEMEM blink_count = 3;
uint8_t EEMEM greeting[] = "avrpilot end to end";

int main(void) {
    DDRB |= _BV(PB5);
    uint8_t count = eeprom_read_byte(&blink_count);
    for (;;) {
        for (uint8_t i = 0; i < count; ++i) {
            PORTB ^= _BV(PB5);
            _delay_ms(BLINK_MS);
        }
        _delay_ms(1000);
    }
}
