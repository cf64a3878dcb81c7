<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CatalogText</name>
    <message>
        <source>ATMEGA8熔丝位</source>
        <translation>ATMEGA8 fuses</translation>
    </message>
    <message>
        <source>AT90CAN32熔丝位</source>
        <translation>AT90CAN32 fuses</translation>
    </message>
    <message>
        <source>AT90CAN64熔丝位</source>
        <translation>AT90CAN64 fuses</translation>
    </message>
    <message>
        <source>AT90CAN128熔丝位</source>
        <translation>AT90CAN128 fuses</translation>
    </message>
    <message>
        <source>AT90PWM2熔丝位</source>
        <translation>AT90PWM2 fuses</translation>
    </message>
    <message>
        <source>AT90PWM2B熔丝位</source>
        <translation>AT90PWM2B fuses</translation>
    </message>
    <message>
        <source>AT90PWM216熔丝位</source>
        <translation>AT90PWM216 fuses</translation>
    </message>
    <message>
        <source>AT90PWM316熔丝位</source>
        <translation>AT90PWM316 fuses</translation>
    </message>
    <message>
        <source>AT90S1200熔丝位</source>
        <translation>AT90S1200 fuses</translation>
    </message>
    <message>
        <source>AT90USB82熔丝位</source>
        <translation>AT90USB82 fuses</translation>
    </message>
    <message>
        <source>AT90USB162熔丝位</source>
        <translation>AT90USB162 fuses</translation>
    </message>
    <message>
        <source>AT90USB646熔丝位</source>
        <translation>AT90USB646 fuses</translation>
    </message>
    <message>
        <source>AT90USB1286熔丝位</source>
        <translation>AT90USB1286 fuses</translation>
    </message>
    <message>
        <source>ATMEGA8A熔丝位</source>
        <translation>ATMEGA8A fuses</translation>
    </message>
    <message>
        <source>ATMEGA8U2熔丝位</source>
        <translation>ATMEGA8U2 fuses</translation>
    </message>
    <message>
        <source>ATMEGA16熔丝位</source>
        <translation>ATMEGA16 fuses</translation>
    </message>
    <message>
        <source>ATMEGA16U2熔丝位</source>
        <translation>ATMEGA16U2 fuses</translation>
    </message>
    <message>
        <source>ATMEGA16U4熔丝位</source>
        <translation>ATMEGA16U4 fuses</translation>
    </message>
    <message>
        <source>ATMEGA32熔丝位</source>
        <translation>ATMEGA32 fuses</translation>
    </message>
    <message>
        <source>ATMEGA32A熔丝位</source>
        <translation>ATMEGA32A fuses</translation>
    </message>
    <message>
        <source>ATMEGA32M1熔丝位</source>
        <translation>ATMEGA32M1 fuses</translation>
    </message>
    <message>
        <source>ATMEGA32U2熔丝位</source>
        <translation>ATMEGA32U2 fuses</translation>
    </message>
    <message>
        <source>ATMEGA32U4熔丝位</source>
        <translation>ATMEGA32U4 fuses</translation>
    </message>
    <message>
        <source>ATMEGA48熔丝位</source>
        <translation>ATMEGA48 fuses</translation>
    </message>
    <message>
        <source>ATMEGA48PA熔丝位</source>
        <translation>ATMEGA48PA fuses</translation>
    </message>
    <message>
        <source>ATMEGA48PB熔丝位</source>
        <translation>ATMEGA48PB fuses</translation>
    </message>
    <message>
        <source>ATMEGA64熔丝位</source>
        <translation>ATMEGA64 fuses</translation>
    </message>
    <message>
        <source>ATMEGA64A熔丝位</source>
        <translation>ATMEGA64A fuses</translation>
    </message>
    <message>
        <source>ATMEGA64M1熔丝位</source>
        <translation>ATMEGA64M1 fuses</translation>
    </message>
    <message>
        <source>ATMEGA64RFR2熔丝位</source>
        <translation>ATMEGA64RFR2 fuses</translation>
    </message>
    <message>
        <source>ATMEGA88熔丝位</source>
        <translation>ATMEGA88 fuses</translation>
    </message>
    <message>
        <source>ATMEGA88PB熔丝位</source>
        <translation>ATMEGA88PB fuses</translation>
    </message>
    <message>
        <source>ATMEGA128熔丝位</source>
        <translation>ATMEGA128 fuses</translation>
    </message>
    <message>
        <source>ATMEGA128A熔丝位</source>
        <translation>ATMEGA128A fuses</translation>
    </message>
    <message>
        <source>ATMEGA128RFA1熔丝位</source>
        <translation>ATMEGA128RFA1 fuses</translation>
    </message>
    <message>
        <source>ATMEGA128RFR2熔丝位</source>
        <translation>ATMEGA128RFR2 fuses</translation>
    </message>
    <message>
        <source>ATMEGA161熔丝位</source>
        <translation>ATMEGA161 fuses</translation>
    </message>
    <message>
        <source>ATMEGA162熔丝位</source>
        <translation>ATMEGA162 fuses</translation>
    </message>
    <message>
        <source>ATMEGA163熔丝位</source>
        <translation>ATMEGA163 fuses</translation>
    </message>
    <message>
        <source>ATMEGA164A熔丝位</source>
        <translation>ATMEGA164A fuses</translation>
    </message>
    <message>
        <source>ATMEGA164PA熔丝位</source>
        <translation>ATMEGA164PA fuses</translation>
    </message>
    <message>
        <source>ATMEGA165熔丝位</source>
        <translation>ATMEGA165 fuses</translation>
    </message>
    <message>
        <source>ATMEGA165A熔丝位</source>
        <translation>ATMEGA165A fuses</translation>
    </message>
    <message>
        <source>ATMEGA168熔丝位</source>
        <translation>ATMEGA168 fuses</translation>
    </message>
    <message>
        <source>ATMEGA168PA熔丝位</source>
        <translation>ATMEGA168PA fuses</translation>
    </message>
    <message>
        <source>ATMEGA168PB熔丝位</source>
        <translation>ATMEGA168PB fuses</translation>
    </message>
    <message>
        <source>ATMEGA169PA熔丝位</source>
        <translation>ATMEGA169PA fuses</translation>
    </message>
    <message>
        <source>ATMEGA256RFR2熔丝位</source>
        <translation>ATMEGA256RFR2 fuses</translation>
    </message>
    <message>
        <source>ATMEGA324A熔丝位</source>
        <translation>ATMEGA324A fuses</translation>
    </message>
    <message>
        <source>ATMEGA324PA熔丝位</source>
        <translation>ATMEGA324PA fuses</translation>
    </message>
    <message>
        <source>ATMEGA324PB熔丝位</source>
        <translation>ATMEGA324PB fuses</translation>
    </message>
    <message>
        <source>ATMEGA325熔丝位</source>
        <translation>ATMEGA325 fuses</translation>
    </message>
    <message>
        <source>ATMEGA325PA熔丝位</source>
        <translation>ATMEGA325PA fuses</translation>
    </message>
    <message>
        <source>ATMEGA328熔丝位</source>
        <translation>ATMEGA328 fuses</translation>
    </message>
    <message>
        <source>ATMEGA328PB熔丝位</source>
        <translation>ATMEGA328PB fuses</translation>
    </message>
    <message>
        <source>ATMEGA640熔丝位</source>
        <translation>ATMEGA640 fuses</translation>
    </message>
    <message>
        <source>ATMEGA644熔丝位</source>
        <translation>ATMEGA644 fuses</translation>
    </message>
    <message>
        <source>ATMEGA645熔丝位</source>
        <translation>ATMEGA645 fuses</translation>
    </message>
    <message>
        <source>ATMEGA649P熔丝位</source>
        <translation>ATMEGA649P fuses</translation>
    </message>
    <message>
        <source>ATMEGA1280熔丝位</source>
        <translation>ATMEGA1280 fuses</translation>
    </message>
    <message>
        <source>ATMEGA1284熔丝位</source>
        <translation>ATMEGA1284 fuses</translation>
    </message>
    <message>
        <source>ATMEGA1284P熔丝位</source>
        <translation>ATMEGA1284P fuses</translation>
    </message>
    <message>
        <source>ATMEGA2560熔丝位</source>
        <translation>ATMEGA2560 fuses</translation>
    </message>
    <message>
        <source>ATMEGA8515熔丝位</source>
        <translation>ATMEGA8515 fuses</translation>
    </message>
    <message>
        <source>ATMEGA8535熔丝位</source>
        <translation>ATMEGA8535 fuses</translation>
    </message>
    <message>
        <source>ATTINY4熔丝位</source>
        <translation>ATTINY4 fuses</translation>
    </message>
    <message>
        <source>ATTINY13熔丝位</source>
        <translation>ATTINY13 fuses</translation>
    </message>
    <message>
        <source>ATTINY13A熔丝位</source>
        <translation>ATTINY13A fuses</translation>
    </message>
    <message>
        <source>ATTINY24熔丝位</source>
        <translation>ATTINY24 fuses</translation>
    </message>
    <message>
        <source>ATTINY25熔丝位</source>
        <translation>ATTINY25 fuses</translation>
    </message>
    <message>
        <source>ATTINY26熔丝位</source>
        <translation>ATTINY26 fuses</translation>
    </message>
    <message>
        <source>ATTINY43U熔丝位</source>
        <translation>ATTINY43U fuses</translation>
    </message>
    <message>
        <source>ATTINY48熔丝位</source>
        <translation>ATTINY48 fuses</translation>
    </message>
    <message>
        <source>ATTINY87熔丝位</source>
        <translation>ATTINY87 fuses</translation>
    </message>
    <message>
        <source>ATTINY261熔丝位</source>
        <translation>ATTINY261 fuses</translation>
    </message>
    <message>
        <source>ATTINY441熔丝位</source>
        <translation>ATTINY441 fuses</translation>
    </message>
    <message>
        <source>ATTINY828熔丝位</source>
        <translation>ATTINY828 fuses</translation>
    </message>
    <message>
        <source>ATTINY1634熔丝位</source>
        <translation>ATTINY1634 fuses</translation>
    </message>
    <message>
        <source>ATTINY2313熔丝位</source>
        <translation>ATTINY2313 fuses</translation>
    </message>
    <message>
        <source>LGT8F熔丝位</source>
        <translation>LGT8F fuses</translation>
    </message>
    <message>
        <source>无熔丝位定义</source>
        <translation>No fuse definitions</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=11 CKDIV8=1：外部晶振/陶瓷谐振器 8.0 MHz 以上；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 8 MHz 以上</source>
        <translation>CKSEL=1111 SUT=11 CKDIV8=1: external crystal/ceramic resonator above 8.0 MHz; start-up time 16K CK + 65 ms (crystal, slowly rising power); CKDIV8 unprogrammed: not divided, system clock above 8 MHz</translation>
    </message>
    <message>
        <source>选择外部晶振/陶瓷谐振器后，芯片必须在 XTAL1、XTAL2 上接好匹配的晶振（及负载电容）才能运行，否则 ISP 也无法再编程。要恢复，接上晶振，或在 XTAL1 上输入时钟信号，再用 ISP 改回内部 RC 振荡器。</source>
        <translation>With an external crystal/ceramic resonator selected, the chip runs only with a matching crystal (and load capacitors) on XTAL1, XTAL2; otherwise ISP cannot program it. To recover, fit the crystal or feed a clock signal into XTAL1, then switch back to the internal RC oscillator over ISP.</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=11 CKDIV8=1：外部晶振/陶瓷谐振器 8.0 MHz 以上；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 8 MHz 以上</source>
        <translation>CKSEL=1110 SUT=11 CKDIV8=1: external crystal/ceramic resonator above 8.0 MHz; start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 unprogrammed: not divided, system clock above 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=11 CKDIV8=1：外部晶振/陶瓷谐振器 3.0–8.0 MHz；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 3–8 MHz</source>
        <translation>CKSEL=1101 SUT=11 CKDIV8=1: external crystal/ceramic resonator 3.0–8.0 MHz; start-up time 16K CK + 65 ms (crystal, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 3–8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=11 CKDIV8=1：外部晶振/陶瓷谐振器 3.0–8.0 MHz；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 3–8 MHz</source>
        <translation>CKSEL=1100 SUT=11 CKDIV8=1: external crystal/ceramic resonator 3.0–8.0 MHz; start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 unprogrammed: not divided, system clock 3–8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=11 CKDIV8=1：外部晶振/陶瓷谐振器 0.9–3.0 MHz；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 900 kHz–3 MHz</source>
        <translation>CKSEL=1011 SUT=11 CKDIV8=1: external crystal/ceramic resonator 0.9–3.0 MHz; start-up time 16K CK + 65 ms (crystal, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 900 kHz–3 MHz</translation>
    </message>
    <message>
        <source>选择外部晶振/陶瓷谐振器后，芯片必须在 XTAL1、XTAL2 上接好匹配的晶振（及负载电容）才能运行，否则 ISP 也无法再编程。要恢复，接上晶振，或在 XTAL1 上输入时钟信号，再用 ISP 改回内部 RC 振荡器。系统时钟最低只有 900 kHz（视实际频率而定），编程时 ISP 时钟要放慢：ISP 时钟须低于 225 kHz（系统时钟的 1/4）。</source>
        <translation>With an external crystal/ceramic resonator selected, the chip runs only with a matching crystal (and load capacitors) on XTAL1, XTAL2; otherwise ISP cannot program it. To recover, fit the crystal or feed a clock signal into XTAL1, then switch back to the internal RC oscillator over ISP. The system clock is as low as 900 kHz (depending on the actual frequency); when programming, the ISP clock must be below 225 kHz (a quarter of the system clock).</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=11 CKDIV8=1：外部晶振/陶瓷谐振器 0.9–3.0 MHz；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 900 kHz–3 MHz</source>
        <translation>CKSEL=1010 SUT=11 CKDIV8=1: external crystal/ceramic resonator 0.9–3.0 MHz; start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 unprogrammed: not divided, system clock 900 kHz–3 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=11 CKDIV8=1：外部晶振/陶瓷谐振器 0.4–0.9 MHz（仅限陶瓷谐振器）；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 400–900 kHz</source>
        <translation>CKSEL=1001 SUT=11 CKDIV8=1: external crystal/ceramic resonator 0.4–0.9 MHz (ceramic resonator only); start-up time 16K CK + 65 ms (crystal, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 400–900 kHz</translation>
    </message>
    <message>
        <source>选择外部晶振/陶瓷谐振器后，芯片必须在 XTAL1、XTAL2 上接好匹配的晶振（及负载电容）才能运行，否则 ISP 也无法再编程。要恢复，接上晶振，或在 XTAL1 上输入时钟信号，再用 ISP 改回内部 RC 振荡器。系统时钟最低只有 400 kHz（视实际频率而定），编程时 ISP 时钟要放慢：ISP 时钟须低于 100 kHz（系统时钟的 1/4）。</source>
        <translation>With an external crystal/ceramic resonator selected, the chip runs only with a matching crystal (and load capacitors) on XTAL1, XTAL2; otherwise ISP cannot program it. To recover, fit the crystal or feed a clock signal into XTAL1, then switch back to the internal RC oscillator over ISP. The system clock is as low as 400 kHz (depending on the actual frequency); when programming, the ISP clock must be below 100 kHz (a quarter of the system clock).</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=11 CKDIV8=1：外部晶振/陶瓷谐振器 0.4–0.9 MHz（仅限陶瓷谐振器）；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 400–900 kHz</source>
        <translation>CKSEL=1000 SUT=11 CKDIV8=1: external crystal/ceramic resonator 0.4–0.9 MHz (ceramic resonator only); start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 unprogrammed: not divided, system clock 400–900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=11 CKDIV8=1：外部低频晶振 32.768 kHz（接入内部负载电容）；SUT 为保留值，请勿使用；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0111 SUT=11 CKDIV8=1: external low-frequency crystal 32.768 kHz (internal load capacitors); SUT reserved, do not use; CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>选择低频晶振后，芯片必须在 XTAL1、XTAL2 上接好 32.768 kHz 晶振才能运行，否则 ISP 也无法再编程。要恢复，接上晶振（或在 XTAL1 上输入时钟信号），用下面所说的低速度改回内部 RC 振荡器。系统时钟只有 32.768 kHz，编程时 ISP 时钟要放慢：ISP 时钟须低于 8.192 kHz（系统时钟的 1/4）。</source>
        <translation>With the low-frequency crystal selected, the chip runs only with a 32.768 kHz crystal on XTAL1, XTAL2; otherwise ISP cannot program it. To recover, fit the crystal (or feed a clock signal into XTAL1) and switch back to the internal RC oscillator at the slow ISP clock given below. The system clock is only 32.768 kHz; when programming, the ISP clock must be below 8.192 kHz (a quarter of the system clock).</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=11 CKDIV8=1：外部低频晶振 32.768 kHz（接入内部负载电容）；SUT 为保留值，请勿使用；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0110 SUT=11 CKDIV8=1: external low-frequency crystal 32.768 kHz (internal load capacitors); SUT reserved, do not use; CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=11 CKDIV8=1：外部低频晶振 32.768 kHz；SUT 为保留值，请勿使用；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0101 SUT=11 CKDIV8=1: external low-frequency crystal 32.768 kHz; SUT reserved, do not use; CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=11 CKDIV8=1：外部低频晶振 32.768 kHz；SUT 为保留值，请勿使用；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0100 SUT=11 CKDIV8=1: external low-frequency crystal 32.768 kHz; SUT reserved, do not use; CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=11 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0011 SUT=11 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>这是数据手册中的保留值，芯片可能不起振，ISP 也可能连不上。要恢复，可试着在 XTAL1 上输入时钟信号后用 ISP 改回；不行就只能用高压编程器改回。</source>
        <translation>This is a reserved value in the datasheet: the chip may not start and ISP may not connect. To recover, try feeding a clock signal into XTAL1 and setting it back over ISP; failing that, only a high-voltage programmer can set it back.</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=11 CKDIV8=1：内部 RC 振荡器 8 MHz；SUT 为保留值，请勿使用；CKDIV8 未编程：不分频，系统时钟 8 MHz</source>
        <translation>CKSEL=0010 SUT=11 CKDIV8=1: internal RC oscillator 8 MHz; SUT reserved, do not use; CKDIV8 unprogrammed: not divided, system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=11 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0001 SUT=11 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=11 CKDIV8=1：外部时钟（从 XTAL1 输入）；SUT 为保留值，请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0000 SUT=11 CKDIV8=1: external clock on XTAL1; SUT reserved, do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>选择外部时钟后，芯片只靠 XTAL1/CLKI 引脚输入的时钟运行；没有这个时钟，芯片不运行，ISP 也无法再编程。要恢复，先在 XTAL1/CLKI 上输入时钟信号（如信号发生器或另一片单片机输出的方波），再用 ISP 把时钟改回内部 RC 振荡器。</source>
        <translation>With an external clock selected, the chip runs only on a clock fed into its XTAL1/CLKI pin; without that clock the chip does not run and ISP cannot program it. To recover, feed a clock signal into XTAL1/CLKI (such as a square wave from a signal generator or another microcontroller), then switch the clock back to the internal RC oscillator over ISP.</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=10 CKDIV8=1：外部晶振/陶瓷谐振器 8.0 MHz 以上；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 8 MHz 以上</source>
        <translation>CKSEL=1111 SUT=10 CKDIV8=1: external crystal/ceramic resonator above 8.0 MHz; start-up time 16K CK + 4.1 ms (crystal, fast rising power); CKDIV8 unprogrammed: not divided, system clock above 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=10 CKDIV8=1：外部晶振/陶瓷谐振器 8.0 MHz 以上；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；CKDIV8 未编程：不分频，系统时钟 8 MHz 以上</source>
        <translation>CKSEL=1110 SUT=10 CKDIV8=1: external crystal/ceramic resonator above 8.0 MHz; start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock above 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=10 CKDIV8=1：外部晶振/陶瓷谐振器 3.0–8.0 MHz；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 3–8 MHz</source>
        <translation>CKSEL=1101 SUT=10 CKDIV8=1: external crystal/ceramic resonator 3.0–8.0 MHz; start-up time 16K CK + 4.1 ms (crystal, fast rising power); CKDIV8 unprogrammed: not divided, system clock 3–8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=10 CKDIV8=1：外部晶振/陶瓷谐振器 3.0–8.0 MHz；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；CKDIV8 未编程：不分频，系统时钟 3–8 MHz</source>
        <translation>CKSEL=1100 SUT=10 CKDIV8=1: external crystal/ceramic resonator 3.0–8.0 MHz; start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 3–8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=10 CKDIV8=1：外部晶振/陶瓷谐振器 0.9–3.0 MHz；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 900 kHz–3 MHz</source>
        <translation>CKSEL=1011 SUT=10 CKDIV8=1: external crystal/ceramic resonator 0.9–3.0 MHz; start-up time 16K CK + 4.1 ms (crystal, fast rising power); CKDIV8 unprogrammed: not divided, system clock 900 kHz–3 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=10 CKDIV8=1：外部晶振/陶瓷谐振器 0.9–3.0 MHz；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；CKDIV8 未编程：不分频，系统时钟 900 kHz–3 MHz</source>
        <translation>CKSEL=1010 SUT=10 CKDIV8=1: external crystal/ceramic resonator 0.9–3.0 MHz; start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 900 kHz–3 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=10 CKDIV8=1：外部晶振/陶瓷谐振器 0.4–0.9 MHz（仅限陶瓷谐振器）；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 400–900 kHz</source>
        <translation>CKSEL=1001 SUT=10 CKDIV8=1: external crystal/ceramic resonator 0.4–0.9 MHz (ceramic resonator only); start-up time 16K CK + 4.1 ms (crystal, fast rising power); CKDIV8 unprogrammed: not divided, system clock 400–900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=10 CKDIV8=1：外部晶振/陶瓷谐振器 0.4–0.9 MHz（仅限陶瓷谐振器）；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；CKDIV8 未编程：不分频，系统时钟 400–900 kHz</source>
        <translation>CKSEL=1000 SUT=10 CKDIV8=1: external crystal/ceramic resonator 0.4–0.9 MHz (ceramic resonator only); start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 400–900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=10 CKDIV8=1：外部低频晶振 32.768 kHz（接入内部负载电容）；启动时间 32K CK + 65 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0111 SUT=10 CKDIV8=1: external low-frequency crystal 32.768 kHz (internal load capacitors); start-up time 32K CK + 65 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=10 CKDIV8=1：外部低频晶振 32.768 kHz（接入内部负载电容）；启动时间 1K CK + 65 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0110 SUT=10 CKDIV8=1: external low-frequency crystal 32.768 kHz (internal load capacitors); start-up time 1K CK + 65 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=10 CKDIV8=1：外部低频晶振 32.768 kHz；启动时间 32K CK + 65 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0101 SUT=10 CKDIV8=1: external low-frequency crystal 32.768 kHz; start-up time 32K CK + 65 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=10 CKDIV8=1：外部低频晶振 32.768 kHz；启动时间 1K CK + 65 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0100 SUT=10 CKDIV8=1: external low-frequency crystal 32.768 kHz; start-up time 1K CK + 65 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=10 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0011 SUT=10 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=10 CKDIV8=1：内部 RC 振荡器 8 MHz；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 8 MHz</source>
        <translation>CKSEL=0010 SUT=10 CKDIV8=1: internal RC oscillator 8 MHz; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=10 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0001 SUT=10 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=10 CKDIV8=1：外部时钟（从 XTAL1 输入）；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0000 SUT=10 CKDIV8=1: external clock on XTAL1; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=01 CKDIV8=1：外部晶振/陶瓷谐振器 8.0 MHz 以上；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；CKDIV8 未编程：不分频，系统时钟 8 MHz 以上</source>
        <translation>CKSEL=1111 SUT=01 CKDIV8=1: external crystal/ceramic resonator above 8.0 MHz; start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock above 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=01 CKDIV8=1：外部晶振/陶瓷谐振器 8.0 MHz 以上；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 8 MHz 以上</source>
        <translation>CKSEL=1110 SUT=01 CKDIV8=1: external crystal/ceramic resonator above 8.0 MHz; start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 unprogrammed: not divided, system clock above 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=01 CKDIV8=1：外部晶振/陶瓷谐振器 3.0–8.0 MHz；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；CKDIV8 未编程：不分频，系统时钟 3–8 MHz</source>
        <translation>CKSEL=1101 SUT=01 CKDIV8=1: external crystal/ceramic resonator 3.0–8.0 MHz; start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 3–8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=01 CKDIV8=1：外部晶振/陶瓷谐振器 3.0–8.0 MHz；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 3–8 MHz</source>
        <translation>CKSEL=1100 SUT=01 CKDIV8=1: external crystal/ceramic resonator 3.0–8.0 MHz; start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 3–8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=01 CKDIV8=1：外部晶振/陶瓷谐振器 0.9–3.0 MHz；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；CKDIV8 未编程：不分频，系统时钟 900 kHz–3 MHz</source>
        <translation>CKSEL=1011 SUT=01 CKDIV8=1: external crystal/ceramic resonator 0.9–3.0 MHz; start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 900 kHz–3 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=01 CKDIV8=1：外部晶振/陶瓷谐振器 0.9–3.0 MHz；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 900 kHz–3 MHz</source>
        <translation>CKSEL=1010 SUT=01 CKDIV8=1: external crystal/ceramic resonator 0.9–3.0 MHz; start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 900 kHz–3 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=01 CKDIV8=1：外部晶振/陶瓷谐振器 0.4–0.9 MHz（仅限陶瓷谐振器）；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；CKDIV8 未编程：不分频，系统时钟 400–900 kHz</source>
        <translation>CKSEL=1001 SUT=01 CKDIV8=1: external crystal/ceramic resonator 0.4–0.9 MHz (ceramic resonator only); start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 400–900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=01 CKDIV8=1：外部晶振/陶瓷谐振器 0.4–0.9 MHz（仅限陶瓷谐振器）；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 400–900 kHz</source>
        <translation>CKSEL=1000 SUT=01 CKDIV8=1: external crystal/ceramic resonator 0.4–0.9 MHz (ceramic resonator only); start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 400–900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=01 CKDIV8=1：外部低频晶振 32.768 kHz（接入内部负载电容）；启动时间 32K CK + 4.1 ms（适合电源快速上升）；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0111 SUT=01 CKDIV8=1: external low-frequency crystal 32.768 kHz (internal load capacitors); start-up time 32K CK + 4.1 ms (fast rising power); CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=01 CKDIV8=1：外部低频晶振 32.768 kHz（接入内部负载电容）；启动时间 1K CK + 4.1 ms（适合电源快速上升）；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0110 SUT=01 CKDIV8=1: external low-frequency crystal 32.768 kHz (internal load capacitors); start-up time 1K CK + 4.1 ms (fast rising power); CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=01 CKDIV8=1：外部低频晶振 32.768 kHz；启动时间 32K CK + 4.1 ms（适合电源快速上升）；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0101 SUT=01 CKDIV8=1: external low-frequency crystal 32.768 kHz; start-up time 32K CK + 4.1 ms (fast rising power); CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=01 CKDIV8=1：外部低频晶振 32.768 kHz；启动时间 1K CK + 4.1 ms（适合电源快速上升）；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0100 SUT=01 CKDIV8=1: external low-frequency crystal 32.768 kHz; start-up time 1K CK + 4.1 ms (fast rising power); CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=01 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0011 SUT=01 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=01 CKDIV8=1：内部 RC 振荡器 8 MHz；启动时间 6 CK + 4.1 ms（适合电源快速上升）；CKDIV8 未编程：不分频，系统时钟 8 MHz</source>
        <translation>CKSEL=0010 SUT=01 CKDIV8=1: internal RC oscillator 8 MHz; start-up time 6 CK + 4.1 ms (fast rising power); CKDIV8 unprogrammed: not divided, system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=01 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0001 SUT=01 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=01 CKDIV8=1：外部时钟（从 XTAL1 输入）；启动时间 6 CK + 4.1 ms（适合电源快速上升）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0000 SUT=01 CKDIV8=1: external clock on XTAL1; start-up time 6 CK + 4.1 ms (fast rising power); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=00 CKDIV8=1：外部晶振/陶瓷谐振器 8.0 MHz 以上；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 8 MHz 以上</source>
        <translation>CKSEL=1111 SUT=00 CKDIV8=1: external crystal/ceramic resonator above 8.0 MHz; start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 unprogrammed: not divided, system clock above 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=00 CKDIV8=1：外部晶振/陶瓷谐振器 8.0 MHz 以上；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 8 MHz 以上</source>
        <translation>CKSEL=1110 SUT=00 CKDIV8=1: external crystal/ceramic resonator above 8.0 MHz; start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 unprogrammed: not divided, system clock above 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=00 CKDIV8=1：外部晶振/陶瓷谐振器 3.0–8.0 MHz；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 3–8 MHz</source>
        <translation>CKSEL=1101 SUT=00 CKDIV8=1: external crystal/ceramic resonator 3.0–8.0 MHz; start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 3–8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=00 CKDIV8=1：外部晶振/陶瓷谐振器 3.0–8.0 MHz；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 3–8 MHz</source>
        <translation>CKSEL=1100 SUT=00 CKDIV8=1: external crystal/ceramic resonator 3.0–8.0 MHz; start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 unprogrammed: not divided, system clock 3–8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=00 CKDIV8=1：外部晶振/陶瓷谐振器 0.9–3.0 MHz；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 900 kHz–3 MHz</source>
        <translation>CKSEL=1011 SUT=00 CKDIV8=1: external crystal/ceramic resonator 0.9–3.0 MHz; start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 900 kHz–3 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=00 CKDIV8=1：外部晶振/陶瓷谐振器 0.9–3.0 MHz；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 900 kHz–3 MHz</source>
        <translation>CKSEL=1010 SUT=00 CKDIV8=1: external crystal/ceramic resonator 0.9–3.0 MHz; start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 unprogrammed: not divided, system clock 900 kHz–3 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=00 CKDIV8=1：外部晶振/陶瓷谐振器 0.4–0.9 MHz（仅限陶瓷谐振器）；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 400–900 kHz</source>
        <translation>CKSEL=1001 SUT=00 CKDIV8=1: external crystal/ceramic resonator 0.4–0.9 MHz (ceramic resonator only); start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 400–900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=00 CKDIV8=1：外部晶振/陶瓷谐振器 0.4–0.9 MHz（仅限陶瓷谐振器）；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 400–900 kHz</source>
        <translation>CKSEL=1000 SUT=00 CKDIV8=1: external crystal/ceramic resonator 0.4–0.9 MHz (ceramic resonator only); start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 unprogrammed: not divided, system clock 400–900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=00 CKDIV8=1：外部低频晶振 32.768 kHz（接入内部负载电容）；启动时间 32K CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0111 SUT=00 CKDIV8=1: external low-frequency crystal 32.768 kHz (internal load capacitors); start-up time 32K CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=00 CKDIV8=1：外部低频晶振 32.768 kHz（接入内部负载电容）；启动时间 1K CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0110 SUT=00 CKDIV8=1: external low-frequency crystal 32.768 kHz (internal load capacitors); start-up time 1K CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=00 CKDIV8=1：外部低频晶振 32.768 kHz；启动时间 32K CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0101 SUT=00 CKDIV8=1: external low-frequency crystal 32.768 kHz; start-up time 32K CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=00 CKDIV8=1：外部低频晶振 32.768 kHz；启动时间 1K CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0100 SUT=00 CKDIV8=1: external low-frequency crystal 32.768 kHz; start-up time 1K CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=00 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0011 SUT=00 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=00 CKDIV8=1：内部 RC 振荡器 8 MHz；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频，系统时钟 8 MHz</source>
        <translation>CKSEL=0010 SUT=00 CKDIV8=1: internal RC oscillator 8 MHz; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=00 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0001 SUT=00 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=00 CKDIV8=1：外部时钟（从 XTAL1 输入）；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0000 SUT=00 CKDIV8=1: external clock on XTAL1; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=11 CKDIV8=0：外部晶振/陶瓷谐振器 8.0 MHz 以上；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1111 SUT=11 CKDIV8=0: external crystal/ceramic resonator above 8.0 MHz; start-up time 16K CK + 65 ms (crystal, slowly rising power); CKDIV8 programmed: divided by 8, system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=11 CKDIV8=0：外部晶振/陶瓷谐振器 8.0 MHz 以上；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1110 SUT=11 CKDIV8=0: external crystal/ceramic resonator above 8.0 MHz; start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 programmed: divided by 8, system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=11 CKDIV8=0：外部晶振/陶瓷谐振器 3.0–8.0 MHz；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 375 kHz–1 MHz</source>
        <translation>CKSEL=1101 SUT=11 CKDIV8=0: external crystal/ceramic resonator 3.0–8.0 MHz; start-up time 16K CK + 65 ms (crystal, slowly rising power); CKDIV8 programmed: divided by 8, system clock 375 kHz–1 MHz</translation>
    </message>
    <message>
        <source>选择外部晶振/陶瓷谐振器后，芯片必须在 XTAL1、XTAL2 上接好匹配的晶振（及负载电容）才能运行，否则 ISP 也无法再编程。要恢复，接上晶振，或在 XTAL1 上输入时钟信号，再用 ISP 改回内部 RC 振荡器。系统时钟最低只有 375 kHz（视实际频率而定，CKDIV8 已编程，8 分频），编程时 ISP 时钟要放慢：ISP 时钟须低于 93.75 kHz（系统时钟的 1/4）。用慢速把 CKDIV8 改回 1（未编程）后，系统时钟快 8 倍。</source>
        <translation>With an external crystal/ceramic resonator selected, the chip runs only with a matching crystal (and load capacitors) on XTAL1, XTAL2; otherwise ISP cannot program it. To recover, fit the crystal or feed a clock signal into XTAL1, then switch back to the internal RC oscillator over ISP. The system clock is as low as 375 kHz (depending on the actual frequency, CKDIV8 programmed: divided by 8); when programming, the ISP clock must be below 93.75 kHz (a quarter of the system clock). Once CKDIV8 is set back to 1 (unprogrammed) at the slow clock, the system clock is 8 times faster.</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=11 CKDIV8=0：外部晶振/陶瓷谐振器 3.0–8.0 MHz；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 375 kHz–1 MHz</source>
        <translation>CKSEL=1100 SUT=11 CKDIV8=0: external crystal/ceramic resonator 3.0–8.0 MHz; start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 programmed: divided by 8, system clock 375 kHz–1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=11 CKDIV8=0：外部晶振/陶瓷谐振器 0.9–3.0 MHz；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 112.5–375 kHz</source>
        <translation>CKSEL=1011 SUT=11 CKDIV8=0: external crystal/ceramic resonator 0.9–3.0 MHz; start-up time 16K CK + 65 ms (crystal, slowly rising power); CKDIV8 programmed: divided by 8, system clock 112.5–375 kHz</translation>
    </message>
    <message>
        <source>选择外部晶振/陶瓷谐振器后，芯片必须在 XTAL1、XTAL2 上接好匹配的晶振（及负载电容）才能运行，否则 ISP 也无法再编程。要恢复，接上晶振，或在 XTAL1 上输入时钟信号，再用 ISP 改回内部 RC 振荡器。系统时钟最低只有 112.5 kHz（视实际频率而定，CKDIV8 已编程，8 分频），编程时 ISP 时钟要放慢：ISP 时钟须低于 28.125 kHz（系统时钟的 1/4）。用慢速把 CKDIV8 改回 1（未编程）后，系统时钟快 8 倍。</source>
        <translation>With an external crystal/ceramic resonator selected, the chip runs only with a matching crystal (and load capacitors) on XTAL1, XTAL2; otherwise ISP cannot program it. To recover, fit the crystal or feed a clock signal into XTAL1, then switch back to the internal RC oscillator over ISP. The system clock is as low as 112.5 kHz (depending on the actual frequency, CKDIV8 programmed: divided by 8); when programming, the ISP clock must be below 28.125 kHz (a quarter of the system clock). Once CKDIV8 is set back to 1 (unprogrammed) at the slow clock, the system clock is 8 times faster.</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=11 CKDIV8=0：外部晶振/陶瓷谐振器 0.9–3.0 MHz；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 112.5–375 kHz</source>
        <translation>CKSEL=1010 SUT=11 CKDIV8=0: external crystal/ceramic resonator 0.9–3.0 MHz; start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 programmed: divided by 8, system clock 112.5–375 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=11 CKDIV8=0：外部晶振/陶瓷谐振器 0.4–0.9 MHz（仅限陶瓷谐振器）；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 50–112.5 kHz</source>
        <translation>CKSEL=1001 SUT=11 CKDIV8=0: external crystal/ceramic resonator 0.4–0.9 MHz (ceramic resonator only); start-up time 16K CK + 65 ms (crystal, slowly rising power); CKDIV8 programmed: divided by 8, system clock 50–112.5 kHz</translation>
    </message>
    <message>
        <source>选择外部晶振/陶瓷谐振器后，芯片必须在 XTAL1、XTAL2 上接好匹配的晶振（及负载电容）才能运行，否则 ISP 也无法再编程。要恢复，接上晶振，或在 XTAL1 上输入时钟信号，再用 ISP 改回内部 RC 振荡器。系统时钟最低只有 50 kHz（视实际频率而定，CKDIV8 已编程，8 分频），编程时 ISP 时钟要放慢：ISP 时钟须低于 12.5 kHz（系统时钟的 1/4）。用慢速把 CKDIV8 改回 1（未编程）后，系统时钟快 8 倍。</source>
        <translation>With an external crystal/ceramic resonator selected, the chip runs only with a matching crystal (and load capacitors) on XTAL1, XTAL2; otherwise ISP cannot program it. To recover, fit the crystal or feed a clock signal into XTAL1, then switch back to the internal RC oscillator over ISP. The system clock is as low as 50 kHz (depending on the actual frequency, CKDIV8 programmed: divided by 8); when programming, the ISP clock must be below 12.5 kHz (a quarter of the system clock). Once CKDIV8 is set back to 1 (unprogrammed) at the slow clock, the system clock is 8 times faster.</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=11 CKDIV8=0：外部晶振/陶瓷谐振器 0.4–0.9 MHz（仅限陶瓷谐振器）；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 50–112.5 kHz</source>
        <translation>CKSEL=1000 SUT=11 CKDIV8=0: external crystal/ceramic resonator 0.4–0.9 MHz (ceramic resonator only); start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 programmed: divided by 8, system clock 50–112.5 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=11 CKDIV8=0：外部低频晶振 32.768 kHz（接入内部负载电容）；SUT 为保留值，请勿使用；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0111 SUT=11 CKDIV8=0: external low-frequency crystal 32.768 kHz (internal load capacitors); SUT reserved, do not use; CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>选择低频晶振后，芯片必须在 XTAL1、XTAL2 上接好 32.768 kHz 晶振才能运行，否则 ISP 也无法再编程。要恢复，接上晶振（或在 XTAL1 上输入时钟信号），用下面所说的低速度改回内部 RC 振荡器。系统时钟只有 4.096 kHz（CKDIV8 已编程，8 分频），编程时 ISP 时钟要放慢：ISP 时钟须低于 1.024 kHz（系统时钟的 1/4）。用慢速把 CKDIV8 改回 1（未编程）后，系统时钟快 8 倍。</source>
        <translation>With the low-frequency crystal selected, the chip runs only with a 32.768 kHz crystal on XTAL1, XTAL2; otherwise ISP cannot program it. To recover, fit the crystal (or feed a clock signal into XTAL1) and switch back to the internal RC oscillator at the slow ISP clock given below. The system clock is only 4.096 kHz (CKDIV8 programmed: divided by 8); when programming, the ISP clock must be below 1.024 kHz (a quarter of the system clock). Once CKDIV8 is set back to 1 (unprogrammed) at the slow clock, the system clock is 8 times faster.</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=11 CKDIV8=0：外部低频晶振 32.768 kHz（接入内部负载电容）；SUT 为保留值，请勿使用；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0110 SUT=11 CKDIV8=0: external low-frequency crystal 32.768 kHz (internal load capacitors); SUT reserved, do not use; CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=11 CKDIV8=0：外部低频晶振 32.768 kHz；SUT 为保留值，请勿使用；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0101 SUT=11 CKDIV8=0: external low-frequency crystal 32.768 kHz; SUT reserved, do not use; CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=11 CKDIV8=0：外部低频晶振 32.768 kHz；SUT 为保留值，请勿使用；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0100 SUT=11 CKDIV8=0: external low-frequency crystal 32.768 kHz; SUT reserved, do not use; CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=11 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0011 SUT=11 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=11 CKDIV8=0：内部 RC 振荡器 8 MHz；SUT 为保留值，请勿使用；CKDIV8 已编程：8 分频，系统时钟 1 MHz</source>
        <translation>CKSEL=0010 SUT=11 CKDIV8=0: internal RC oscillator 8 MHz; SUT reserved, do not use; CKDIV8 programmed: divided by 8, system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=11 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0001 SUT=11 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=11 CKDIV8=0：外部时钟（从 XTAL1 输入）；SUT 为保留值，请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0000 SUT=11 CKDIV8=0: external clock on XTAL1; SUT reserved, do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=10 CKDIV8=0：外部晶振/陶瓷谐振器 8.0 MHz 以上；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1111 SUT=10 CKDIV8=0: external crystal/ceramic resonator above 8.0 MHz; start-up time 16K CK + 4.1 ms (crystal, fast rising power); CKDIV8 programmed: divided by 8, system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=10 CKDIV8=0：外部晶振/陶瓷谐振器 8.0 MHz 以上；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；CKDIV8 已编程：8 分频，系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1110 SUT=10 CKDIV8=0: external crystal/ceramic resonator above 8.0 MHz; start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=10 CKDIV8=0：外部晶振/陶瓷谐振器 3.0–8.0 MHz；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 375 kHz–1 MHz</source>
        <translation>CKSEL=1101 SUT=10 CKDIV8=0: external crystal/ceramic resonator 3.0–8.0 MHz; start-up time 16K CK + 4.1 ms (crystal, fast rising power); CKDIV8 programmed: divided by 8, system clock 375 kHz–1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=10 CKDIV8=0：外部晶振/陶瓷谐振器 3.0–8.0 MHz；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；CKDIV8 已编程：8 分频，系统时钟 375 kHz–1 MHz</source>
        <translation>CKSEL=1100 SUT=10 CKDIV8=0: external crystal/ceramic resonator 3.0–8.0 MHz; start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 375 kHz–1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=10 CKDIV8=0：外部晶振/陶瓷谐振器 0.9–3.0 MHz；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 112.5–375 kHz</source>
        <translation>CKSEL=1011 SUT=10 CKDIV8=0: external crystal/ceramic resonator 0.9–3.0 MHz; start-up time 16K CK + 4.1 ms (crystal, fast rising power); CKDIV8 programmed: divided by 8, system clock 112.5–375 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=10 CKDIV8=0：外部晶振/陶瓷谐振器 0.9–3.0 MHz；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；CKDIV8 已编程：8 分频，系统时钟 112.5–375 kHz</source>
        <translation>CKSEL=1010 SUT=10 CKDIV8=0: external crystal/ceramic resonator 0.9–3.0 MHz; start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 112.5–375 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=10 CKDIV8=0：外部晶振/陶瓷谐振器 0.4–0.9 MHz（仅限陶瓷谐振器）；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 50–112.5 kHz</source>
        <translation>CKSEL=1001 SUT=10 CKDIV8=0: external crystal/ceramic resonator 0.4–0.9 MHz (ceramic resonator only); start-up time 16K CK + 4.1 ms (crystal, fast rising power); CKDIV8 programmed: divided by 8, system clock 50–112.5 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=10 CKDIV8=0：外部晶振/陶瓷谐振器 0.4–0.9 MHz（仅限陶瓷谐振器）；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；CKDIV8 已编程：8 分频，系统时钟 50–112.5 kHz</source>
        <translation>CKSEL=1000 SUT=10 CKDIV8=0: external crystal/ceramic resonator 0.4–0.9 MHz (ceramic resonator only); start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 50–112.5 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=10 CKDIV8=0：外部低频晶振 32.768 kHz（接入内部负载电容）；启动时间 32K CK + 65 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0111 SUT=10 CKDIV8=0: external low-frequency crystal 32.768 kHz (internal load capacitors); start-up time 32K CK + 65 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=10 CKDIV8=0：外部低频晶振 32.768 kHz（接入内部负载电容）；启动时间 1K CK + 65 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0110 SUT=10 CKDIV8=0: external low-frequency crystal 32.768 kHz (internal load capacitors); start-up time 1K CK + 65 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=10 CKDIV8=0：外部低频晶振 32.768 kHz；启动时间 32K CK + 65 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0101 SUT=10 CKDIV8=0: external low-frequency crystal 32.768 kHz; start-up time 32K CK + 65 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=10 CKDIV8=0：外部低频晶振 32.768 kHz；启动时间 1K CK + 65 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0100 SUT=10 CKDIV8=0: external low-frequency crystal 32.768 kHz; start-up time 1K CK + 65 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=10 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0011 SUT=10 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=10 CKDIV8=0：内部 RC 振荡器 8 MHz；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 1 MHz</source>
        <translation>CKSEL=0010 SUT=10 CKDIV8=0: internal RC oscillator 8 MHz; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=10 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0001 SUT=10 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=10 CKDIV8=0：外部时钟（从 XTAL1 输入）；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0000 SUT=10 CKDIV8=0: external clock on XTAL1; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=01 CKDIV8=0：外部晶振/陶瓷谐振器 8.0 MHz 以上；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；CKDIV8 已编程：8 分频，系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1111 SUT=01 CKDIV8=0: external crystal/ceramic resonator above 8.0 MHz; start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=01 CKDIV8=0：外部晶振/陶瓷谐振器 8.0 MHz 以上；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1110 SUT=01 CKDIV8=0: external crystal/ceramic resonator above 8.0 MHz; start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 programmed: divided by 8, system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=01 CKDIV8=0：外部晶振/陶瓷谐振器 3.0–8.0 MHz；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；CKDIV8 已编程：8 分频，系统时钟 375 kHz–1 MHz</source>
        <translation>CKSEL=1101 SUT=01 CKDIV8=0: external crystal/ceramic resonator 3.0–8.0 MHz; start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 375 kHz–1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=01 CKDIV8=0：外部晶振/陶瓷谐振器 3.0–8.0 MHz；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 375 kHz–1 MHz</source>
        <translation>CKSEL=1100 SUT=01 CKDIV8=0: external crystal/ceramic resonator 3.0–8.0 MHz; start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 programmed: divided by 8, system clock 375 kHz–1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=01 CKDIV8=0：外部晶振/陶瓷谐振器 0.9–3.0 MHz；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；CKDIV8 已编程：8 分频，系统时钟 112.5–375 kHz</source>
        <translation>CKSEL=1011 SUT=01 CKDIV8=0: external crystal/ceramic resonator 0.9–3.0 MHz; start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 112.5–375 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=01 CKDIV8=0：外部晶振/陶瓷谐振器 0.9–3.0 MHz；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 112.5–375 kHz</source>
        <translation>CKSEL=1010 SUT=01 CKDIV8=0: external crystal/ceramic resonator 0.9–3.0 MHz; start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 programmed: divided by 8, system clock 112.5–375 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=01 CKDIV8=0：外部晶振/陶瓷谐振器 0.4–0.9 MHz（仅限陶瓷谐振器）；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；CKDIV8 已编程：8 分频，系统时钟 50–112.5 kHz</source>
        <translation>CKSEL=1001 SUT=01 CKDIV8=0: external crystal/ceramic resonator 0.4–0.9 MHz (ceramic resonator only); start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 50–112.5 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=01 CKDIV8=0：外部晶振/陶瓷谐振器 0.4–0.9 MHz（仅限陶瓷谐振器）；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 50–112.5 kHz</source>
        <translation>CKSEL=1000 SUT=01 CKDIV8=0: external crystal/ceramic resonator 0.4–0.9 MHz (ceramic resonator only); start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 programmed: divided by 8, system clock 50–112.5 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=01 CKDIV8=0：外部低频晶振 32.768 kHz（接入内部负载电容）；启动时间 32K CK + 4.1 ms（适合电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0111 SUT=01 CKDIV8=0: external low-frequency crystal 32.768 kHz (internal load capacitors); start-up time 32K CK + 4.1 ms (fast rising power); CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=01 CKDIV8=0：外部低频晶振 32.768 kHz（接入内部负载电容）；启动时间 1K CK + 4.1 ms（适合电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0110 SUT=01 CKDIV8=0: external low-frequency crystal 32.768 kHz (internal load capacitors); start-up time 1K CK + 4.1 ms (fast rising power); CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=01 CKDIV8=0：外部低频晶振 32.768 kHz；启动时间 32K CK + 4.1 ms（适合电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0101 SUT=01 CKDIV8=0: external low-frequency crystal 32.768 kHz; start-up time 32K CK + 4.1 ms (fast rising power); CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=01 CKDIV8=0：外部低频晶振 32.768 kHz；启动时间 1K CK + 4.1 ms（适合电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0100 SUT=01 CKDIV8=0: external low-frequency crystal 32.768 kHz; start-up time 1K CK + 4.1 ms (fast rising power); CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=01 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0011 SUT=01 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=01 CKDIV8=0：内部 RC 振荡器 8 MHz；启动时间 6 CK + 4.1 ms（适合电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 1 MHz</source>
        <translation>CKSEL=0010 SUT=01 CKDIV8=0: internal RC oscillator 8 MHz; start-up time 6 CK + 4.1 ms (fast rising power); CKDIV8 programmed: divided by 8, system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=01 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0001 SUT=01 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=01 CKDIV8=0：外部时钟（从 XTAL1 输入）；启动时间 6 CK + 4.1 ms（适合电源快速上升）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0000 SUT=01 CKDIV8=0: external clock on XTAL1; start-up time 6 CK + 4.1 ms (fast rising power); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=00 CKDIV8=0：外部晶振/陶瓷谐振器 8.0 MHz 以上；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1111 SUT=00 CKDIV8=0: external crystal/ceramic resonator above 8.0 MHz; start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 programmed: divided by 8, system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=00 CKDIV8=0：外部晶振/陶瓷谐振器 8.0 MHz 以上；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1110 SUT=00 CKDIV8=0: external crystal/ceramic resonator above 8.0 MHz; start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 programmed: divided by 8, system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=00 CKDIV8=0：外部晶振/陶瓷谐振器 3.0–8.0 MHz；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 375 kHz–1 MHz</source>
        <translation>CKSEL=1101 SUT=00 CKDIV8=0: external crystal/ceramic resonator 3.0–8.0 MHz; start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 programmed: divided by 8, system clock 375 kHz–1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=00 CKDIV8=0：外部晶振/陶瓷谐振器 3.0–8.0 MHz；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 375 kHz–1 MHz</source>
        <translation>CKSEL=1100 SUT=00 CKDIV8=0: external crystal/ceramic resonator 3.0–8.0 MHz; start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 programmed: divided by 8, system clock 375 kHz–1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=00 CKDIV8=0：外部晶振/陶瓷谐振器 0.9–3.0 MHz；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 112.5–375 kHz</source>
        <translation>CKSEL=1011 SUT=00 CKDIV8=0: external crystal/ceramic resonator 0.9–3.0 MHz; start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 programmed: divided by 8, system clock 112.5–375 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=00 CKDIV8=0：外部晶振/陶瓷谐振器 0.9–3.0 MHz；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 112.5–375 kHz</source>
        <translation>CKSEL=1010 SUT=00 CKDIV8=0: external crystal/ceramic resonator 0.9–3.0 MHz; start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 programmed: divided by 8, system clock 112.5–375 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=00 CKDIV8=0：外部晶振/陶瓷谐振器 0.4–0.9 MHz（仅限陶瓷谐振器）；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 50–112.5 kHz</source>
        <translation>CKSEL=1001 SUT=00 CKDIV8=0: external crystal/ceramic resonator 0.4–0.9 MHz (ceramic resonator only); start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 programmed: divided by 8, system clock 50–112.5 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=00 CKDIV8=0：外部晶振/陶瓷谐振器 0.4–0.9 MHz（仅限陶瓷谐振器）；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 50–112.5 kHz</source>
        <translation>CKSEL=1000 SUT=00 CKDIV8=0: external crystal/ceramic resonator 0.4–0.9 MHz (ceramic resonator only); start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 programmed: divided by 8, system clock 50–112.5 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=00 CKDIV8=0：外部低频晶振 32.768 kHz（接入内部负载电容）；启动时间 32K CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0111 SUT=00 CKDIV8=0: external low-frequency crystal 32.768 kHz (internal load capacitors); start-up time 32K CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=00 CKDIV8=0：外部低频晶振 32.768 kHz（接入内部负载电容）；启动时间 1K CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0110 SUT=00 CKDIV8=0: external low-frequency crystal 32.768 kHz (internal load capacitors); start-up time 1K CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=00 CKDIV8=0：外部低频晶振 32.768 kHz；启动时间 32K CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0101 SUT=00 CKDIV8=0: external low-frequency crystal 32.768 kHz; start-up time 32K CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=00 CKDIV8=0：外部低频晶振 32.768 kHz；启动时间 1K CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0100 SUT=00 CKDIV8=0: external low-frequency crystal 32.768 kHz; start-up time 1K CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=00 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0011 SUT=00 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=00 CKDIV8=0：内部 RC 振荡器 8 MHz；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：8 分频，系统时钟 1 MHz</source>
        <translation>CKSEL=0010 SUT=00 CKDIV8=0: internal RC oscillator 8 MHz; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=00 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0001 SUT=00 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=00 CKDIV8=0：外部时钟（从 XTAL1 输入）；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0000 SUT=00 CKDIV8=0: external clock on XTAL1; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKOUT=1（未编程）：不输出系统时钟</source>
        <translation>CKOUT=1 (unprogrammed): no system clock output</translation>
    </message>
    <message>
        <source>CKOUT=0（已编程）：系统时钟从 CLKO 引脚输出</source>
        <translation>CKOUT=0 (programmed): system clock output on the CLKO pin</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=11：引导区 512 字（1024 字节），起始地址 字 0x3E00 = 字节 0x7C00</source>
        <translation>BOOTSZ1..0=11: boot section 512 words (1024 bytes), start address word 0x3E00 = byte 0x7C00</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=10：引导区 1024 字（2048 字节），起始地址 字 0x3C00 = 字节 0x7800</source>
        <translation>BOOTSZ1..0=10: boot section 1024 words (2048 bytes), start address word 0x3C00 = byte 0x7800</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=01：引导区 2048 字（4096 字节），起始地址 字 0x3800 = 字节 0x7000</source>
        <translation>BOOTSZ1..0=01: boot section 2048 words (4096 bytes), start address word 0x3800 = byte 0x7000</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=00：引导区 4096 字（8192 字节），起始地址 字 0x3000 = 字节 0x6000</source>
        <translation>BOOTSZ1..0=00: boot section 4096 words (8192 bytes), start address word 0x3000 = byte 0x6000</translation>
    </message>
    <message>
        <source>BOOTRST=1（未编程）：复位后从地址 0x0000 开始执行</source>
        <translation>BOOTRST=1 (unprogrammed): after reset, execution starts at address 0x0000</translation>
    </message>
    <message>
        <source>BOOTRST=0（已编程）：复位后从引导区起始地址开始执行（地址由 BOOTSZ 决定）</source>
        <translation>BOOTRST=0 (programmed): after reset, execution starts at the boot section (address set by BOOTSZ)</translation>
    </message>
    <message>
        <source>EESAVE=1（未编程）：整片擦除时一并擦除 EEPROM</source>
        <translation>EESAVE=1 (unprogrammed): EEPROM erased with a chip erase</translation>
    </message>
    <message>
        <source>EESAVE=0（已编程）：整片擦除时保留 EEPROM 内容</source>
        <translation>EESAVE=0 (programmed): EEPROM kept through a chip erase</translation>
    </message>
    <message>
        <source>WDTON=1（未编程）：看门狗由程序控制</source>
        <translation>WDTON=1 (unprogrammed): watchdog under program control</translation>
    </message>
    <message>
        <source>WDTON=0（已编程）：看门狗始终开启，程序无法关闭</source>
        <translation>WDTON=0 (programmed): watchdog always on, the program cannot stop it</translation>
    </message>
    <message>
        <source>SPIEN=1（未编程）：禁止 ISP 串行下载；ISP 无法修改 SPIEN，请保持为 0；只有高压编程器能改</source>
        <translation>SPIEN=1 (unprogrammed): ISP serial programming disabled; ISP cannot change SPIEN, keep it at 0; only a high-voltage programmer can</translation>
    </message>
    <message>
        <source>ISP 无法修改 SPIEN，请保持为 0；只有高压编程器能改。用 ISP 写入 SPIEN=1 时，芯片里的 SPIEN 仍是 0，avrdude 随后报告校验错误（verify error）；芯片不会因此失去 ISP。</source>
        <translation>ISP cannot change SPIEN, keep it at 0; only a high-voltage programmer can. Writing SPIEN=1 over ISP leaves SPIEN at 0 in the chip and avrdude then reports a verify error; the chip does not lose ISP by it.</translation>
    </message>
    <message>
        <source>SPIEN=0（已编程）：允许 ISP 串行下载；ISP 无法修改 SPIEN，请保持为 0；只有高压编程器能改</source>
        <translation>SPIEN=0 (programmed): ISP serial programming enabled; ISP cannot change SPIEN, keep it at 0; only a high-voltage programmer can</translation>
    </message>
    <message>
        <source>JTAGEN=1（未编程）：关闭 JTAG 接口（其引脚可作普通 I/O 口）</source>
        <translation>JTAGEN=1 (unprogrammed): JTAG interface disabled (its pins are ordinary I/O pins)</translation>
    </message>
    <message>
        <source>JTAGEN=0（已编程）：开启 JTAG 接口（JTAG 所占引脚不能作普通 I/O 口）</source>
        <translation>JTAGEN=0 (programmed): JTAG interface enabled (its pins cannot serve as I/O)</translation>
    </message>
    <message>
        <source>OCDEN=1（未编程）：关闭片上调试</source>
        <translation>OCDEN=1 (unprogrammed): on-chip debugging disabled</translation>
    </message>
    <message>
        <source>OCDEN=0（已编程）：开启片上调试（还需 JTAGEN 编程；功耗增加，正式产品应关闭）</source>
        <translation>OCDEN=0 (programmed): on-chip debugging enabled (needs JTAGEN programmed too; draws more power, disable it in products)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=111：关闭掉电检测</source>
        <translation>BODLEVEL2..0=111: brown-out detection off</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=110：掉电检测电平 4.1 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=110: brown-out detection level 4.1 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=101：掉电检测电平 4.0 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=101: brown-out detection level 4.0 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=100：掉电检测电平 3.9 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=100: brown-out detection level 3.9 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=011：掉电检测电平 3.8 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=011: brown-out detection level 3.8 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=010：掉电检测电平 2.7 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=010: brown-out detection level 2.7 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=001：掉电检测电平 2.6 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=001: brown-out detection level 2.6 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=000：掉电检测电平 2.5 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=000: brown-out detection level 2.5 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>LB2..1=11：不加锁，可自由读写；保密位由本窗口的“写入”（与芯片或保存的值不同时）或自动编程的“加密”写入芯片</source>
        <translation>LB2..1=11: no lock, free to read and write; lock bits are written by this window&apos;s “Write” (when they differ from the chip&apos;s or the saved value) or by auto program&apos;s “Lock”</translation>
    </message>
    <message>
        <source>LB2..1=10：禁止再写入 FLASH、EEPROM 和熔丝位（仍可读出）；保密位由本窗口的“写入”（与芯片或保存的值不同时）或自动编程的“加密”写入芯片</source>
        <translation>LB2..1=10: further writing of FLASH, EEPROM and fuses disabled (reading still possible); lock bits are written by this window&apos;s “Write” (when they differ from the chip&apos;s or the saved value) or by auto program&apos;s “Lock”</translation>
    </message>
    <message>
        <source>保密位由本窗口的“写入”（与芯片或保存的值不同时）或自动编程的“加密”写入芯片。写入后：编程器将不能再写入 FLASH 和 EEPROM，熔丝位也被锁定不能再改。只有整片擦除（avrdude -e，FLASH 会被清空）才能清除锁定位。</source>
        <translation>Lock bits are written by this window&apos;s “Write” (when they differ from the chip&apos;s or the saved value) or by auto program&apos;s “Lock”. Once written: the programmer can no longer write FLASH and EEPROM, and the fuses are locked too. Only a chip erase (avrdude -e, which clears the FLASH) clears the lock bits.</translation>
    </message>
    <message>
        <source>LB2..1=01：数据手册未列出的组合，请勿使用；保密位由本窗口的“写入”（与芯片或保存的值不同时）或自动编程的“加密”写入芯片</source>
        <translation>LB2..1=01: a combination the datasheet does not list, do not use; lock bits are written by this window&apos;s “Write” (when they differ from the chip&apos;s or the saved value) or by auto program&apos;s “Lock”</translation>
    </message>
    <message>
        <source>保密位由本窗口的“写入”（与芯片或保存的值不同时）或自动编程的“加密”写入芯片。写入后：LB2=0、LB1=1 不是数据手册列出的锁定模式，效果不确定。只有整片擦除（avrdude -e，FLASH 会被清空）才能清除锁定位。</source>
        <translation>Lock bits are written by this window&apos;s “Write” (when they differ from the chip&apos;s or the saved value) or by auto program&apos;s “Lock”. Once written: LB2=0, LB1=1 is no lock mode the datasheet lists; its effect is uncertain. Only a chip erase (avrdude -e, which clears the FLASH) clears the lock bits.</translation>
    </message>
    <message>
        <source>LB2..1=00：禁止读出和写入 FLASH、EEPROM，熔丝位也被锁定；保密位由本窗口的“写入”（与芯片或保存的值不同时）或自动编程的“加密”写入芯片</source>
        <translation>LB2..1=00: reading and writing of FLASH and EEPROM disabled, fuses locked too; lock bits are written by this window&apos;s “Write” (when they differ from the chip&apos;s or the saved value) or by auto program&apos;s “Lock”</translation>
    </message>
    <message>
        <source>保密位由本窗口的“写入”（与芯片或保存的值不同时）或自动编程的“加密”写入芯片。写入后：FLASH 和 EEPROM 将既不能读出也不能写入（读出的内容无意义），熔丝位也被锁定不能再改。只有整片擦除（avrdude -e，FLASH 会被清空）才能清除锁定位。</source>
        <translation>Lock bits are written by this window&apos;s “Write” (when they differ from the chip&apos;s or the saved value) or by auto program&apos;s “Lock”. Once written: FLASH and EEPROM can no longer be read or written (what is read is meaningless), and the fuses are locked too. Only a chip erase (avrdude -e, which clears the FLASH) clears the lock bits.</translation>
    </message>
    <message>
        <source>BLB02..01=11：应用区不加锁，SPM 和 LPM 都可访问；保密位由本窗口的“写入”（与芯片或保存的值不同时）或自动编程的“加密”写入芯片</source>
        <translation>BLB02..01=11: application section unlocked, SPM and LPM may access it; lock bits are written by this window&apos;s “Write” (when they differ from the chip&apos;s or the saved value) or by auto program&apos;s “Lock”</translation>
    </message>
    <message>
        <source>BLB02..01=10：SPM 不能写应用区；保密位由本窗口的“写入”（与芯片或保存的值不同时）或自动编程的“加密”写入芯片</source>
        <translation>BLB02..01=10: SPM cannot write the application section; lock bits are written by this window&apos;s “Write” (when they differ from the chip&apos;s or the saved value) or by auto program&apos;s “Lock”</translation>
    </message>
    <message>
        <source>保密位由本窗口的“写入”（与芯片或保存的值不同时）或自动编程的“加密”写入芯片。写入后：应用区锁定位会限制引导程序用 SPM 改写、用 LPM 读出应用区（编程器的 ISP 读写不受影响）。只有整片擦除（avrdude -e，FLASH 会被清空）才能清除锁定位。</source>
        <translation>Lock bits are written by this window&apos;s “Write” (when they differ from the chip&apos;s or the saved value) or by auto program&apos;s “Lock”. Once written: the application lock bits keep the boot loader from rewriting the application section with SPM or reading it with LPM (the programmer&apos;s ISP reads and writes are not affected). Only a chip erase (avrdude -e, which clears the FLASH) clears the lock bits.</translation>
    </message>
    <message>
        <source>BLB02..01=01：在引导区执行的 LPM 不能读应用区；保密位由本窗口的“写入”（与芯片或保存的值不同时）或自动编程的“加密”写入芯片</source>
        <translation>BLB02..01=01: LPM run from the boot section cannot read the application section; lock bits are written by this window&apos;s “Write” (when they differ from the chip&apos;s or the saved value) or by auto program&apos;s “Lock”</translation>
    </message>
    <message>
        <source>BLB02..01=00：SPM 不能写应用区，在引导区执行的 LPM 也不能读应用区；保密位由本窗口的“写入”（与芯片或保存的值不同时）或自动编程的“加密”写入芯片</source>
        <translation>BLB02..01=00: SPM cannot write the application section, and LPM run from the boot section cannot read it; lock bits are written by this window&apos;s “Write” (when they differ from the chip&apos;s or the saved value) or by auto program&apos;s “Lock”</translation>
    </message>
    <message>
        <source>BLB12..11=11：引导区不加锁，SPM 和 LPM 都可访问；保密位由本窗口的“写入”（与芯片或保存的值不同时）或自动编程的“加密”写入芯片</source>
        <translation>BLB12..11=11: boot section unlocked, SPM and LPM may access it; lock bits are written by this window&apos;s “Write” (when they differ from the chip&apos;s or the saved value) or by auto program&apos;s “Lock”</translation>
    </message>
    <message>
        <source>BLB12..11=10：SPM 不能写引导区；保密位由本窗口的“写入”（与芯片或保存的值不同时）或自动编程的“加密”写入芯片</source>
        <translation>BLB12..11=10: SPM cannot write the boot section; lock bits are written by this window&apos;s “Write” (when they differ from the chip&apos;s or the saved value) or by auto program&apos;s “Lock”</translation>
    </message>
    <message>
        <source>保密位由本窗口的“写入”（与芯片或保存的值不同时）或自动编程的“加密”写入芯片。写入后：引导区锁定位会限制程序用 SPM 改写、用 LPM 读出引导区（编程器的 ISP 读写不受影响）。只有整片擦除（avrdude -e，FLASH 会被清空）才能清除锁定位。</source>
        <translation>Lock bits are written by this window&apos;s “Write” (when they differ from the chip&apos;s or the saved value) or by auto program&apos;s “Lock”. Once written: the boot lock bits keep the program from rewriting the boot section with SPM or reading it with LPM (the programmer&apos;s ISP reads and writes are not affected). Only a chip erase (avrdude -e, which clears the FLASH) clears the lock bits.</translation>
    </message>
    <message>
        <source>BLB12..11=01：在应用区执行的 LPM 不能读引导区；保密位由本窗口的“写入”（与芯片或保存的值不同时）或自动编程的“加密”写入芯片</source>
        <translation>BLB12..11=01: LPM run from the application section cannot read the boot section; lock bits are written by this window&apos;s “Write” (when they differ from the chip&apos;s or the saved value) or by auto program&apos;s “Lock”</translation>
    </message>
    <message>
        <source>BLB12..11=00：SPM 不能写引导区，在应用区执行的 LPM 也不能读引导区；保密位由本窗口的“写入”（与芯片或保存的值不同时）或自动编程的“加密”写入芯片</source>
        <translation>BLB12..11=00: SPM cannot write the boot section, and LPM run from the application section cannot read it; lock bits are written by this window&apos;s “Write” (when they differ from the chip&apos;s or the saved value) or by auto program&apos;s “Lock”</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=11：引导区 512 字（1024 字节），起始地址 字 0x7E00 = 字节 0xFC00</source>
        <translation>BOOTSZ1..0=11: boot section 512 words (1024 bytes), start address word 0x7E00 = byte 0xFC00</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=10：引导区 1024 字（2048 字节），起始地址 字 0x7C00 = 字节 0xF800</source>
        <translation>BOOTSZ1..0=10: boot section 1024 words (2048 bytes), start address word 0x7C00 = byte 0xF800</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=01：引导区 2048 字（4096 字节），起始地址 字 0x7800 = 字节 0xF000</source>
        <translation>BOOTSZ1..0=01: boot section 2048 words (4096 bytes), start address word 0x7800 = byte 0xF000</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=00：引导区 4096 字（8192 字节），起始地址 字 0x7000 = 字节 0xE000</source>
        <translation>BOOTSZ1..0=00: boot section 4096 words (8192 bytes), start address word 0x7000 = byte 0xE000</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=11：引导区 512 字（1024 字节），起始地址 字 0xFE00 = 字节 0x1FC00</source>
        <translation>BOOTSZ1..0=11: boot section 512 words (1024 bytes), start address word 0xFE00 = byte 0x1FC00</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=10：引导区 1024 字（2048 字节），起始地址 字 0xFC00 = 字节 0x1F800</source>
        <translation>BOOTSZ1..0=10: boot section 1024 words (2048 bytes), start address word 0xFC00 = byte 0x1F800</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=01：引导区 2048 字（4096 字节），起始地址 字 0xF800 = 字节 0x1F000</source>
        <translation>BOOTSZ1..0=01: boot section 2048 words (4096 bytes), start address word 0xF800 = byte 0x1F000</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=00：引导区 4096 字（8192 字节），起始地址 字 0xF000 = 字节 0x1E000</source>
        <translation>BOOTSZ1..0=00: boot section 4096 words (8192 bytes), start address word 0xF000 = byte 0x1E000</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=11 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0111 SUT=11 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=11 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0110 SUT=11 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=11 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0101 SUT=11 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=11 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0100 SUT=11 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=11 CKDIV8=1：内部 PLL 时钟 16 MHz（PLL 由内部 8 MHz RC 驱动）；启动时间 16K CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=0011 SUT=11 CKDIV8=1: internal PLL clock 16 MHz (PLL driven by the internal 8 MHz RC); start-up time 16K CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=10 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0111 SUT=10 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=10 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0110 SUT=10 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=10 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0101 SUT=10 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=10 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0100 SUT=10 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=10 CKDIV8=1：内部 PLL 时钟 16 MHz（PLL 由内部 8 MHz RC 驱动）；启动时间 1K CK + 65 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=0011 SUT=10 CKDIV8=1: internal PLL clock 16 MHz (PLL driven by the internal 8 MHz RC); start-up time 1K CK + 65 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=01 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0111 SUT=01 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=01 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0110 SUT=01 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=01 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0101 SUT=01 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=01 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0100 SUT=01 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=01 CKDIV8=1：内部 PLL 时钟 16 MHz（PLL 由内部 8 MHz RC 驱动）；启动时间 1K CK + 4.1 ms（适合电源快速上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=0011 SUT=01 CKDIV8=1: internal PLL clock 16 MHz (PLL driven by the internal 8 MHz RC); start-up time 1K CK + 4.1 ms (fast rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=00 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0111 SUT=00 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=00 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0110 SUT=00 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=00 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0101 SUT=00 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=00 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0100 SUT=00 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=00 CKDIV8=1：内部 PLL 时钟 16 MHz（PLL 由内部 8 MHz RC 驱动）；启动时间 1K CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=0011 SUT=00 CKDIV8=1: internal PLL clock 16 MHz (PLL driven by the internal 8 MHz RC); start-up time 1K CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=11 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0111 SUT=11 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=11 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0110 SUT=11 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=11 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0101 SUT=11 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=11 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0100 SUT=11 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=11 CKDIV8=0：内部 PLL 时钟 16 MHz（PLL 由内部 8 MHz RC 驱动）；启动时间 16K CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=0011 SUT=11 CKDIV8=0: internal PLL clock 16 MHz (PLL driven by the internal 8 MHz RC); start-up time 16K CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=10 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0111 SUT=10 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=10 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0110 SUT=10 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=10 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0101 SUT=10 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=10 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0100 SUT=10 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=10 CKDIV8=0：内部 PLL 时钟 16 MHz（PLL 由内部 8 MHz RC 驱动）；启动时间 1K CK + 65 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=0011 SUT=10 CKDIV8=0: internal PLL clock 16 MHz (PLL driven by the internal 8 MHz RC); start-up time 1K CK + 65 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=01 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0111 SUT=01 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=01 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0110 SUT=01 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=01 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0101 SUT=01 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=01 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0100 SUT=01 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=01 CKDIV8=0：内部 PLL 时钟 16 MHz（PLL 由内部 8 MHz RC 驱动）；启动时间 1K CK + 4.1 ms（适合电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=0011 SUT=01 CKDIV8=0: internal PLL clock 16 MHz (PLL driven by the internal 8 MHz RC); start-up time 1K CK + 4.1 ms (fast rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=00 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0111 SUT=00 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=00 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0110 SUT=00 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=00 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0101 SUT=00 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=00 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0100 SUT=00 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=00 CKDIV8=0：内部 PLL 时钟 16 MHz（PLL 由内部 8 MHz RC 驱动）；启动时间 1K CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=0011 SUT=00 CKDIV8=0: internal PLL clock 16 MHz (PLL driven by the internal 8 MHz RC); start-up time 1K CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=110：掉电检测电平 4.5 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=110: brown-out detection level 4.5 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=101：掉电检测电平 2.7 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=101: brown-out detection level 2.7 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=100：掉电检测电平 4.3 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=100: brown-out detection level 4.3 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=011：掉电检测电平 4.4 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=011: brown-out detection level 4.4 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=010：掉电检测电平 4.2 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=010: brown-out detection level 4.2 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=001：掉电检测电平 2.8 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=001: brown-out detection level 2.8 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=000：掉电检测电平 2.6 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=000: brown-out detection level 2.6 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>DWEN=1（未编程）：关闭 debugWIRE</source>
        <translation>DWEN=1 (unprogrammed): debugWIRE off</translation>
    </message>
    <message>
        <source>DWEN=0（已编程）：启用 debugWIRE 调试（复位引脚成为调试线，ISP 不能再用）</source>
        <translation>DWEN=0 (programmed): debugWIRE enabled (the reset pin becomes the debug line, ISP no longer works)</translation>
    </message>
    <message>
        <source>编程 DWEN 后启用 debugWIRE：复位引脚成为调试线，ISP 将不能再用。要恢复，需用支持 debugWIRE 的调试器（如 AVR Dragon、Atmel-ICE）关闭 debugWIRE，再用 ISP 把 DWEN 改回 1；也可以用高压编程器改回。</source>
        <translation>With DWEN programmed, debugWIRE is enabled: the reset pin becomes the debug line and ISP no longer works. To recover, turn debugWIRE off with a debugger that supports it (such as AVR Dragon, Atmel-ICE), then set DWEN back to 1 over ISP; a high-voltage programmer can also set it back.</translation>
    </message>
    <message>
        <source>RSTDISBL=1（未编程）：复位引脚保持复位功能（ISP 需要它）</source>
        <translation>RSTDISBL=1 (unprogrammed): reset pin keeps its reset function (ISP needs it)</translation>
    </message>
    <message>
        <source>RSTDISBL=0（已编程）：复位引脚改作普通 I/O 口（ISP 随之不能再用）</source>
        <translation>RSTDISBL=0 (programmed): reset pin used as an ordinary I/O pin (ISP no longer works)</translation>
    </message>
    <message>
        <source>编程 RSTDISBL 后，复位引脚变成普通 I/O 口，ISP（串行下载）再也连不上芯片。要恢复，只能用高压编程器（高压并行编程（HVPP））把 RSTDISBL 改回 1。</source>
        <translation>With RSTDISBL programmed, the reset pin becomes an ordinary I/O pin and ISP (serial programming) can no longer reach the chip. To recover, only a high-voltage programmer can set RSTDISBL back to 1, by high-voltage parallel programming (HVPP).</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=11：引导区 128 字（256 字节），起始地址 字 0xF80 = 字节 0x1F00</source>
        <translation>BOOTSZ1..0=11: boot section 128 words (256 bytes), start address word 0xF80 = byte 0x1F00</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=10：引导区 256 字（512 字节），起始地址 字 0xF00 = 字节 0x1E00</source>
        <translation>BOOTSZ1..0=10: boot section 256 words (512 bytes), start address word 0xF00 = byte 0x1E00</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=01：引导区 512 字（1024 字节），起始地址 字 0xE00 = 字节 0x1C00</source>
        <translation>BOOTSZ1..0=01: boot section 512 words (1024 bytes), start address word 0xE00 = byte 0x1C00</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=00：引导区 1024 字（2048 字节），起始地址 字 0xC00 = 字节 0x1800</source>
        <translation>BOOTSZ1..0=00: boot section 1024 words (2048 bytes), start address word 0xC00 = byte 0x1800</translation>
    </message>
    <message>
        <source>PSCRV=1（未编程）：PSC 输出的复位电平为 1</source>
        <translation>PSCRV=1 (unprogrammed): PSC outputs&apos; reset level 1</translation>
    </message>
    <message>
        <source>PSCRV=0（已编程）：PSC 输出的复位电平为 0</source>
        <translation>PSCRV=0 (programmed): PSC outputs&apos; reset level 0</translation>
    </message>
    <message>
        <source>PSC0RB=1（未编程）：关闭 PSC0 的复位行为</source>
        <translation>PSC0RB=1 (unprogrammed): PSC0 reset behaviour off</translation>
    </message>
    <message>
        <source>PSC0RB=0（已编程）：开启 PSC0 的复位行为</source>
        <translation>PSC0RB=0 (programmed): PSC0 reset behaviour on</translation>
    </message>
    <message>
        <source>PSC1RB=1（未编程）：关闭 PSC1 的复位行为</source>
        <translation>PSC1RB=1 (unprogrammed): PSC1 reset behaviour off</translation>
    </message>
    <message>
        <source>PSC1RB=0（已编程）：开启 PSC1 的复位行为</source>
        <translation>PSC1RB=0 (programmed): PSC1 reset behaviour on</translation>
    </message>
    <message>
        <source>PSC2RB=1（未编程）：关闭 PSC2 的复位行为</source>
        <translation>PSC2RB=1 (unprogrammed): PSC2 reset behaviour off</translation>
    </message>
    <message>
        <source>PSC2RB=0（已编程）：开启 PSC2 的复位行为</source>
        <translation>PSC2RB=0 (programmed): PSC2 reset behaviour on</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=11 CKDIV8=1：系统时钟为 PLL 输出的 1/4，PLL 由外部晶振驱动（XTAL1、XTAL2 须接晶振）；启动时间 16K CK + 64 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0101 SUT=11 CKDIV8=1: system clock 1/4 of the PLL output, PLL driven by an external crystal (crystal on XTAL1, XTAL2); start-up time 16K CK + 64 ms (slowly rising power); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=11 CKDIV8=1：外部晶振（XTAL1、XTAL2 接晶振），同时驱动 PLL；启动时间 16K CK + 64 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0100 SUT=11 CKDIV8=1: external crystal (on XTAL1, XTAL2), also driving the PLL; start-up time 16K CK + 64 ms (slowly rising power); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=11 CKDIV8=1：系统时钟为 PLL 输出的 1/4，PLL 由外部时钟（从 XTAL1 输入）驱动；SUT 为保留值，请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0001 SUT=11 CKDIV8=1: system clock 1/4 of the PLL output, PLL driven by an external clock (on XTAL1); SUT reserved, do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=10 CKDIV8=1：系统时钟为 PLL 输出的 1/4，PLL 由外部晶振驱动（XTAL1、XTAL2 须接晶振）；启动时间 16K CK + 4 ms（适合电源快速上升）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0101 SUT=10 CKDIV8=1: system clock 1/4 of the PLL output, PLL driven by an external crystal (crystal on XTAL1, XTAL2); start-up time 16K CK + 4 ms (fast rising power); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=10 CKDIV8=1：外部晶振（XTAL1、XTAL2 接晶振），同时驱动 PLL；启动时间 16K CK + 4 ms（适合电源快速上升）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0100 SUT=10 CKDIV8=1: external crystal (on XTAL1, XTAL2), also driving the PLL; start-up time 16K CK + 4 ms (fast rising power); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=10 CKDIV8=1：系统时钟为 PLL 输出的 1/4，PLL 由外部时钟（从 XTAL1 输入）驱动；启动时间 6K CK + 64 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0001 SUT=10 CKDIV8=1: system clock 1/4 of the PLL output, PLL driven by an external clock (on XTAL1); start-up time 6K CK + 64 ms (slowly rising power); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=01 CKDIV8=1：系统时钟为 PLL 输出的 1/4，PLL 由外部晶振驱动（XTAL1、XTAL2 须接晶振）；启动时间 1K CK + 4 ms（适合电源快速上升）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0101 SUT=01 CKDIV8=1: system clock 1/4 of the PLL output, PLL driven by an external crystal (crystal on XTAL1, XTAL2); start-up time 1K CK + 4 ms (fast rising power); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=01 CKDIV8=1：外部晶振（XTAL1、XTAL2 接晶振），同时驱动 PLL；启动时间 1K CK + 4 ms（适合电源快速上升）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0100 SUT=01 CKDIV8=1: external crystal (on XTAL1, XTAL2), also driving the PLL; start-up time 1K CK + 4 ms (fast rising power); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=01 CKDIV8=1：系统时钟为 PLL 输出的 1/4，PLL 由外部时钟（从 XTAL1 输入）驱动；启动时间 6K CK + 4 ms（适合电源快速上升）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0001 SUT=01 CKDIV8=1: system clock 1/4 of the PLL output, PLL driven by an external clock (on XTAL1); start-up time 6K CK + 4 ms (fast rising power); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=00 CKDIV8=1：系统时钟为 PLL 输出的 1/4，PLL 由外部晶振驱动（XTAL1、XTAL2 须接晶振）；启动时间 1K CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0101 SUT=00 CKDIV8=1: system clock 1/4 of the PLL output, PLL driven by an external crystal (crystal on XTAL1, XTAL2); start-up time 1K CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=00 CKDIV8=1：外部晶振（XTAL1、XTAL2 接晶振），同时驱动 PLL；启动时间 1K CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0100 SUT=00 CKDIV8=1: external crystal (on XTAL1, XTAL2), also driving the PLL; start-up time 1K CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=00 CKDIV8=1：系统时钟为 PLL 输出的 1/4，PLL 由外部时钟（从 XTAL1 输入）驱动；启动时间 6K CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0001 SUT=00 CKDIV8=1: system clock 1/4 of the PLL output, PLL driven by an external clock (on XTAL1); start-up time 6K CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=11 CKDIV8=0：系统时钟为 PLL 输出的 1/4，PLL 由外部晶振驱动（XTAL1、XTAL2 须接晶振）；启动时间 16K CK + 64 ms（适合电源缓慢上升）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0101 SUT=11 CKDIV8=0: system clock 1/4 of the PLL output, PLL driven by an external crystal (crystal on XTAL1, XTAL2); start-up time 16K CK + 64 ms (slowly rising power); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=11 CKDIV8=0：外部晶振（XTAL1、XTAL2 接晶振），同时驱动 PLL；启动时间 16K CK + 64 ms（适合电源缓慢上升）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0100 SUT=11 CKDIV8=0: external crystal (on XTAL1, XTAL2), also driving the PLL; start-up time 16K CK + 64 ms (slowly rising power); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=11 CKDIV8=0：系统时钟为 PLL 输出的 1/4，PLL 由外部时钟（从 XTAL1 输入）驱动；SUT 为保留值，请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0001 SUT=11 CKDIV8=0: system clock 1/4 of the PLL output, PLL driven by an external clock (on XTAL1); SUT reserved, do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=10 CKDIV8=0：系统时钟为 PLL 输出的 1/4，PLL 由外部晶振驱动（XTAL1、XTAL2 须接晶振）；启动时间 16K CK + 4 ms（适合电源快速上升）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0101 SUT=10 CKDIV8=0: system clock 1/4 of the PLL output, PLL driven by an external crystal (crystal on XTAL1, XTAL2); start-up time 16K CK + 4 ms (fast rising power); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=10 CKDIV8=0：外部晶振（XTAL1、XTAL2 接晶振），同时驱动 PLL；启动时间 16K CK + 4 ms（适合电源快速上升）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0100 SUT=10 CKDIV8=0: external crystal (on XTAL1, XTAL2), also driving the PLL; start-up time 16K CK + 4 ms (fast rising power); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=10 CKDIV8=0：系统时钟为 PLL 输出的 1/4，PLL 由外部时钟（从 XTAL1 输入）驱动；启动时间 6K CK + 64 ms（适合电源缓慢上升）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0001 SUT=10 CKDIV8=0: system clock 1/4 of the PLL output, PLL driven by an external clock (on XTAL1); start-up time 6K CK + 64 ms (slowly rising power); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=01 CKDIV8=0：系统时钟为 PLL 输出的 1/4，PLL 由外部晶振驱动（XTAL1、XTAL2 须接晶振）；启动时间 1K CK + 4 ms（适合电源快速上升）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0101 SUT=01 CKDIV8=0: system clock 1/4 of the PLL output, PLL driven by an external crystal (crystal on XTAL1, XTAL2); start-up time 1K CK + 4 ms (fast rising power); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=01 CKDIV8=0：外部晶振（XTAL1、XTAL2 接晶振），同时驱动 PLL；启动时间 1K CK + 4 ms（适合电源快速上升）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0100 SUT=01 CKDIV8=0: external crystal (on XTAL1, XTAL2), also driving the PLL; start-up time 1K CK + 4 ms (fast rising power); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=01 CKDIV8=0：系统时钟为 PLL 输出的 1/4，PLL 由外部时钟（从 XTAL1 输入）驱动；启动时间 6K CK + 4 ms（适合电源快速上升）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0001 SUT=01 CKDIV8=0: system clock 1/4 of the PLL output, PLL driven by an external clock (on XTAL1); start-up time 6K CK + 4 ms (fast rising power); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=00 CKDIV8=0：系统时钟为 PLL 输出的 1/4，PLL 由外部晶振驱动（XTAL1、XTAL2 须接晶振）；启动时间 1K CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0101 SUT=00 CKDIV8=0: system clock 1/4 of the PLL output, PLL driven by an external crystal (crystal on XTAL1, XTAL2); start-up time 1K CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=00 CKDIV8=0：外部晶振（XTAL1、XTAL2 接晶振），同时驱动 PLL；启动时间 1K CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0100 SUT=00 CKDIV8=0: external crystal (on XTAL1, XTAL2), also driving the PLL; start-up time 1K CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=00 CKDIV8=0：系统时钟为 PLL 输出的 1/4，PLL 由外部时钟（从 XTAL1 输入）驱动；启动时间 6K CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0001 SUT=00 CKDIV8=0: system clock 1/4 of the PLL output, PLL driven by an external clock (on XTAL1); start-up time 6K CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=11：引导区 256 字（512 字节），起始地址 字 0x1F00 = 字节 0x3E00</source>
        <translation>BOOTSZ1..0=11: boot section 256 words (512 bytes), start address word 0x1F00 = byte 0x3E00</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=10：引导区 512 字（1024 字节），起始地址 字 0x1E00 = 字节 0x3C00</source>
        <translation>BOOTSZ1..0=10: boot section 512 words (1024 bytes), start address word 0x1E00 = byte 0x3C00</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=01：引导区 1024 字（2048 字节），起始地址 字 0x1C00 = 字节 0x3800</source>
        <translation>BOOTSZ1..0=01: boot section 1024 words (2048 bytes), start address word 0x1C00 = byte 0x3800</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=00：引导区 2048 字（4096 字节），起始地址 字 0x1800 = 字节 0x3000</source>
        <translation>BOOTSZ1..0=00: boot section 2048 words (4096 bytes), start address word 0x1800 = byte 0x3000</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=11：引导区 256 字（512 字节），起始地址 字 0xF00 = 字节 0x1E00</source>
        <translation>BOOTSZ1..0=11: boot section 256 words (512 bytes), start address word 0xF00 = byte 0x1E00</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=10：引导区 512 字（1024 字节），起始地址 字 0xE00 = 字节 0x1C00</source>
        <translation>BOOTSZ1..0=10: boot section 512 words (1024 bytes), start address word 0xE00 = byte 0x1C00</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=01：引导区 1024 字（2048 字节），起始地址 字 0xC00 = 字节 0x1800</source>
        <translation>BOOTSZ1..0=01: boot section 1024 words (2048 bytes), start address word 0xC00 = byte 0x1800</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=00：引导区 2048 字（4096 字节），起始地址 字 0x800 = 字节 0x1000</source>
        <translation>BOOTSZ1..0=00: boot section 2048 words (4096 bytes), start address word 0x800 = byte 0x1000</translation>
    </message>
    <message>
        <source>RSTDSBL=1（未编程）：复位引脚保持复位功能（ISP 需要它）</source>
        <translation>RSTDSBL=1 (unprogrammed): reset pin keeps its reset function (ISP needs it)</translation>
    </message>
    <message>
        <source>RSTDSBL=0（已编程）：复位引脚改作普通 I/O 口（ISP 随之不能再用）</source>
        <translation>RSTDSBL=0 (programmed): reset pin used as an ordinary I/O pin (ISP no longer works)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=110：掉电检测电平 2.7 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=110: brown-out detection level 2.7 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=101：掉电检测电平 2.9 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=101: brown-out detection level 2.9 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=100：掉电检测电平 3.0 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=100: brown-out detection level 3.0 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=011：掉电检测电平 3.5 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=011: brown-out detection level 3.5 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=010：掉电检测电平 3.6 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=010: brown-out detection level 3.6 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=001：掉电检测电平 4.0 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=001: brown-out detection level 4.0 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=000：掉电检测电平 4.3 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=000: brown-out detection level 4.3 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>HWBE=1（未编程）：HWB 引脚作普通 I/O 口，不能强制进入引导区</source>
        <translation>HWBE=1 (unprogrammed): HWB pin is an ordinary I/O pin and cannot force the boot section</translation>
    </message>
    <message>
        <source>HWBE=0（已编程）：HWB 引脚有效：复位时 HWB 引脚为低电平，芯片从引导区（如出厂的 DFU 引导程序）启动</source>
        <translation>HWBE=0 (programmed): HWB pin active: with HWB low at reset the chip starts in the boot section (such as the factory DFU boot loader)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=110：掉电检测电平 2.0 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=110: brown-out detection level 2.0 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=101：掉电检测电平 2.2 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=101: brown-out detection level 2.2 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=100：掉电检测电平 2.4 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=100: brown-out detection level 2.4 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=011：掉电检测电平 2.6 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=011: brown-out detection level 2.6 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=010：掉电检测电平 3.4 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=010: brown-out detection level 3.4 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=001：掉电检测电平 3.5 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=001: brown-out detection level 3.5 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=11：外部晶振/陶瓷谐振器，CKOPT=1 时 3.0–8.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1111 SUT=11: external crystal/ceramic resonator, 3.0–8.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 16K CK + 65 ms (crystal, slowly rising power); system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=11：外部晶振/陶瓷谐振器，CKOPT=1 时 3.0–8.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1110 SUT=11: external crystal/ceramic resonator, 3.0–8.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=11：外部晶振/陶瓷谐振器，CKOPT=1 时 0.9–3.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；系统时钟 900 kHz 以上</source>
        <translation>CKSEL=1101 SUT=11: external crystal/ceramic resonator, 0.9–3.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 16K CK + 65 ms (crystal, slowly rising power); system clock above 900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=11：外部晶振/陶瓷谐振器，CKOPT=1 时 0.9–3.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；系统时钟 900 kHz 以上</source>
        <translation>CKSEL=1100 SUT=11: external crystal/ceramic resonator, 0.9–3.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); system clock above 900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=11：外部晶振/陶瓷谐振器，CKOPT=1 时 0.4–0.9 MHz（仅限陶瓷谐振器），CKOPT=0 时 1 MHz 以上；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；系统时钟 400 kHz 以上</source>
        <translation>CKSEL=1011 SUT=11: external crystal/ceramic resonator, 0.4–0.9 MHz (ceramic resonator only) with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 16K CK + 65 ms (crystal, slowly rising power); system clock above 400 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=11：外部晶振/陶瓷谐振器，CKOPT=1 时 0.4–0.9 MHz（仅限陶瓷谐振器），CKOPT=0 时 1 MHz 以上；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；系统时钟 400 kHz 以上</source>
        <translation>CKSEL=1010 SUT=11: external crystal/ceramic resonator, 0.4–0.9 MHz (ceramic resonator only) with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); system clock above 400 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=11：外部低频晶振 32.768 kHz（CKOPT=0 时接入内部电容）；SUT 为保留值，请勿使用；系统时钟 32.768 kHz</source>
        <translation>CKSEL=1001 SUT=11: external low-frequency crystal 32.768 kHz (internal capacitors with CKOPT=0); SUT reserved, do not use; system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=11：外部 RC 振荡器 8.0–12.0 MHz；启动时间 6 CK + 4.1 ms（适合电源快速上升）；系统时钟 8–12 MHz</source>
        <translation>CKSEL=1000 SUT=11: external RC oscillator 8.0–12.0 MHz; start-up time 6 CK + 4.1 ms (fast rising power); system clock 8–12 MHz</translation>
    </message>
    <message>
        <source>选择外部 RC 振荡器后，芯片必须在 XTAL1 上接好电阻和电容才能运行，否则 ISP 也无法再编程。要恢复，接上 RC，或在 XTAL1 上输入时钟信号，再用 ISP 改回内部 RC 振荡器。</source>
        <translation>With the external RC oscillator selected, the chip runs only with a resistor and capacitor on XTAL1; otherwise ISP cannot program it. To recover, fit the RC or feed a clock signal into XTAL1, then switch back to the internal RC oscillator over ISP.</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=11：外部 RC 振荡器 3.0–8.0 MHz；启动时间 6 CK + 4.1 ms（适合电源快速上升）；系统时钟 3–8 MHz</source>
        <translation>CKSEL=0111 SUT=11: external RC oscillator 3.0–8.0 MHz; start-up time 6 CK + 4.1 ms (fast rising power); system clock 3–8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=11：外部 RC 振荡器 0.9–3.0 MHz；启动时间 6 CK + 4.1 ms（适合电源快速上升）；系统时钟 900 kHz–3 MHz</source>
        <translation>CKSEL=0110 SUT=11: external RC oscillator 0.9–3.0 MHz; start-up time 6 CK + 4.1 ms (fast rising power); system clock 900 kHz–3 MHz</translation>
    </message>
    <message>
        <source>选择外部 RC 振荡器后，芯片必须在 XTAL1 上接好电阻和电容才能运行，否则 ISP 也无法再编程。要恢复，接上 RC，或在 XTAL1 上输入时钟信号，再用 ISP 改回内部 RC 振荡器。系统时钟最低只有 900 kHz（视实际频率而定），编程时 ISP 时钟要放慢：ISP 时钟须低于 225 kHz（系统时钟的 1/4）。</source>
        <translation>With the external RC oscillator selected, the chip runs only with a resistor and capacitor on XTAL1; otherwise ISP cannot program it. To recover, fit the RC or feed a clock signal into XTAL1, then switch back to the internal RC oscillator over ISP. The system clock is as low as 900 kHz (depending on the actual frequency); when programming, the ISP clock must be below 225 kHz (a quarter of the system clock).</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=11：外部 RC 振荡器 0.9 MHz 以下；启动时间 6 CK + 4.1 ms（适合电源快速上升）；系统时钟 900 kHz 以下</source>
        <translation>CKSEL=0101 SUT=11: external RC oscillator below 0.9 MHz; start-up time 6 CK + 4.1 ms (fast rising power); system clock below 900 kHz</translation>
    </message>
    <message>
        <source>选择外部 RC 振荡器后，芯片必须在 XTAL1 上接好电阻和电容才能运行，否则 ISP 也无法再编程。要恢复，接上 RC，或在 XTAL1 上输入时钟信号，再用 ISP 改回内部 RC 振荡器。系统时钟在 900 kHz 以下（视实际频率而定），编程时 ISP 时钟要放慢：ISP 时钟须低于 225 kHz（按 900 kHz 的 1/4 计；实际系统时钟更低时还要更慢）。</source>
        <translation>With the external RC oscillator selected, the chip runs only with a resistor and capacitor on XTAL1; otherwise ISP cannot program it. To recover, fit the RC or feed a clock signal into XTAL1, then switch back to the internal RC oscillator over ISP. The system clock is below 900 kHz (depending on the actual frequency); when programming, the ISP clock must be below 225 kHz (a quarter of 900 kHz; slower still if the system clock is lower).</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=11：内部 RC 振荡器 8 MHz（CKOPT 应为 1）；SUT 为保留值，请勿使用；系统时钟 8 MHz</source>
        <translation>CKSEL=0100 SUT=11: internal RC oscillator 8 MHz (CKOPT should be 1); SUT reserved, do not use; system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=11：内部 RC 振荡器 4 MHz（CKOPT 应为 1）；SUT 为保留值，请勿使用；系统时钟 4 MHz</source>
        <translation>CKSEL=0011 SUT=11: internal RC oscillator 4 MHz (CKOPT should be 1); SUT reserved, do not use; system clock 4 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=11：内部 RC 振荡器 2 MHz（CKOPT 应为 1）；SUT 为保留值，请勿使用；系统时钟 2 MHz</source>
        <translation>CKSEL=0010 SUT=11: internal RC oscillator 2 MHz (CKOPT should be 1); SUT reserved, do not use; system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=11：内部 RC 振荡器 1 MHz（CKOPT 应为 1）；SUT 为保留值，请勿使用；系统时钟 1 MHz</source>
        <translation>CKSEL=0001 SUT=11: internal RC oscillator 1 MHz (CKOPT should be 1); SUT reserved, do not use; system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=11：外部时钟（从 XTAL1 输入）；SUT 为保留值，请勿使用</source>
        <translation>CKSEL=0000 SUT=11: external clock on XTAL1; SUT reserved, do not use</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=10：外部晶振/陶瓷谐振器，CKOPT=1 时 3.0–8.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1111 SUT=10: external crystal/ceramic resonator, 3.0–8.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 16K CK + 4.1 ms (crystal, fast rising power); system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=10：外部晶振/陶瓷谐振器，CKOPT=1 时 3.0–8.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1110 SUT=10: external crystal/ceramic resonator, 3.0–8.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=10：外部晶振/陶瓷谐振器，CKOPT=1 时 0.9–3.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；系统时钟 900 kHz 以上</source>
        <translation>CKSEL=1101 SUT=10: external crystal/ceramic resonator, 0.9–3.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 16K CK + 4.1 ms (crystal, fast rising power); system clock above 900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=10：外部晶振/陶瓷谐振器，CKOPT=1 时 0.9–3.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；系统时钟 900 kHz 以上</source>
        <translation>CKSEL=1100 SUT=10: external crystal/ceramic resonator, 0.9–3.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); system clock above 900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=10：外部晶振/陶瓷谐振器，CKOPT=1 时 0.4–0.9 MHz（仅限陶瓷谐振器），CKOPT=0 时 1 MHz 以上；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；系统时钟 400 kHz 以上</source>
        <translation>CKSEL=1011 SUT=10: external crystal/ceramic resonator, 0.4–0.9 MHz (ceramic resonator only) with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 16K CK + 4.1 ms (crystal, fast rising power); system clock above 400 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=10：外部晶振/陶瓷谐振器，CKOPT=1 时 0.4–0.9 MHz（仅限陶瓷谐振器），CKOPT=0 时 1 MHz 以上；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；系统时钟 400 kHz 以上</source>
        <translation>CKSEL=1010 SUT=10: external crystal/ceramic resonator, 0.4–0.9 MHz (ceramic resonator only) with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); system clock above 400 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=10：外部低频晶振 32.768 kHz（CKOPT=0 时接入内部电容）；启动时间 32K CK + 65 ms（启动时频率即稳定）；系统时钟 32.768 kHz</source>
        <translation>CKSEL=1001 SUT=10: external low-frequency crystal 32.768 kHz (internal capacitors with CKOPT=0); start-up time 32K CK + 65 ms (frequency stable at start-up); system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=10：外部 RC 振荡器 8.0–12.0 MHz；启动时间 18 CK + 65 ms（适合电源缓慢上升）；系统时钟 8–12 MHz</source>
        <translation>CKSEL=1000 SUT=10: external RC oscillator 8.0–12.0 MHz; start-up time 18 CK + 65 ms (slowly rising power); system clock 8–12 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=10：外部 RC 振荡器 3.0–8.0 MHz；启动时间 18 CK + 65 ms（适合电源缓慢上升）；系统时钟 3–8 MHz</source>
        <translation>CKSEL=0111 SUT=10: external RC oscillator 3.0–8.0 MHz; start-up time 18 CK + 65 ms (slowly rising power); system clock 3–8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=10：外部 RC 振荡器 0.9–3.0 MHz；启动时间 18 CK + 65 ms（适合电源缓慢上升）；系统时钟 900 kHz–3 MHz</source>
        <translation>CKSEL=0110 SUT=10: external RC oscillator 0.9–3.0 MHz; start-up time 18 CK + 65 ms (slowly rising power); system clock 900 kHz–3 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=10：外部 RC 振荡器 0.9 MHz 以下；启动时间 18 CK + 65 ms（适合电源缓慢上升）；系统时钟 900 kHz 以下</source>
        <translation>CKSEL=0101 SUT=10: external RC oscillator below 0.9 MHz; start-up time 18 CK + 65 ms (slowly rising power); system clock below 900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=10：内部 RC 振荡器 8 MHz（CKOPT 应为 1）；启动时间 6 CK + 65 ms（适合电源缓慢上升）；系统时钟 8 MHz</source>
        <translation>CKSEL=0100 SUT=10: internal RC oscillator 8 MHz (CKOPT should be 1); start-up time 6 CK + 65 ms (slowly rising power); system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=10：内部 RC 振荡器 4 MHz（CKOPT 应为 1）；启动时间 6 CK + 65 ms（适合电源缓慢上升）；系统时钟 4 MHz</source>
        <translation>CKSEL=0011 SUT=10: internal RC oscillator 4 MHz (CKOPT should be 1); start-up time 6 CK + 65 ms (slowly rising power); system clock 4 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=10：内部 RC 振荡器 2 MHz（CKOPT 应为 1）；启动时间 6 CK + 65 ms（适合电源缓慢上升）；系统时钟 2 MHz</source>
        <translation>CKSEL=0010 SUT=10: internal RC oscillator 2 MHz (CKOPT should be 1); start-up time 6 CK + 65 ms (slowly rising power); system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=10：内部 RC 振荡器 1 MHz（CKOPT 应为 1）；启动时间 6 CK + 65 ms（适合电源缓慢上升）；系统时钟 1 MHz</source>
        <translation>CKSEL=0001 SUT=10: internal RC oscillator 1 MHz (CKOPT should be 1); start-up time 6 CK + 65 ms (slowly rising power); system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=10：外部时钟（从 XTAL1 输入）；启动时间 6 CK + 65 ms（适合电源缓慢上升）</source>
        <translation>CKSEL=0000 SUT=10: external clock on XTAL1; start-up time 6 CK + 65 ms (slowly rising power)</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=01：外部晶振/陶瓷谐振器，CKOPT=1 时 3.0–8.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1111 SUT=01: external crystal/ceramic resonator, 3.0–8.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=01：外部晶振/陶瓷谐振器，CKOPT=1 时 3.0–8.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1110 SUT=01: external crystal/ceramic resonator, 3.0–8.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=01：外部晶振/陶瓷谐振器，CKOPT=1 时 0.9–3.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；系统时钟 900 kHz 以上</source>
        <translation>CKSEL=1101 SUT=01: external crystal/ceramic resonator, 0.9–3.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); system clock above 900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=01：外部晶振/陶瓷谐振器，CKOPT=1 时 0.9–3.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；系统时钟 900 kHz 以上</source>
        <translation>CKSEL=1100 SUT=01: external crystal/ceramic resonator, 0.9–3.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); system clock above 900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=01：外部晶振/陶瓷谐振器，CKOPT=1 时 0.4–0.9 MHz（仅限陶瓷谐振器），CKOPT=0 时 1 MHz 以上；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；系统时钟 400 kHz 以上</source>
        <translation>CKSEL=1011 SUT=01: external crystal/ceramic resonator, 0.4–0.9 MHz (ceramic resonator only) with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); system clock above 400 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=01：外部晶振/陶瓷谐振器，CKOPT=1 时 0.4–0.9 MHz（仅限陶瓷谐振器），CKOPT=0 时 1 MHz 以上；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；系统时钟 400 kHz 以上</source>
        <translation>CKSEL=1010 SUT=01: external crystal/ceramic resonator, 0.4–0.9 MHz (ceramic resonator only) with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); system clock above 400 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=01：外部低频晶振 32.768 kHz（CKOPT=0 时接入内部电容）；启动时间 1K CK + 65 ms（适合电源缓慢上升）；系统时钟 32.768 kHz</source>
        <translation>CKSEL=1001 SUT=01: external low-frequency crystal 32.768 kHz (internal capacitors with CKOPT=0); start-up time 1K CK + 65 ms (slowly rising power); system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=01：外部 RC 振荡器 8.0–12.0 MHz；启动时间 18 CK + 4.1 ms（适合电源快速上升）；系统时钟 8–12 MHz</source>
        <translation>CKSEL=1000 SUT=01: external RC oscillator 8.0–12.0 MHz; start-up time 18 CK + 4.1 ms (fast rising power); system clock 8–12 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=01：外部 RC 振荡器 3.0–8.0 MHz；启动时间 18 CK + 4.1 ms（适合电源快速上升）；系统时钟 3–8 MHz</source>
        <translation>CKSEL=0111 SUT=01: external RC oscillator 3.0–8.0 MHz; start-up time 18 CK + 4.1 ms (fast rising power); system clock 3–8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=01：外部 RC 振荡器 0.9–3.0 MHz；启动时间 18 CK + 4.1 ms（适合电源快速上升）；系统时钟 900 kHz–3 MHz</source>
        <translation>CKSEL=0110 SUT=01: external RC oscillator 0.9–3.0 MHz; start-up time 18 CK + 4.1 ms (fast rising power); system clock 900 kHz–3 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=01：外部 RC 振荡器 0.9 MHz 以下；启动时间 18 CK + 4.1 ms（适合电源快速上升）；系统时钟 900 kHz 以下</source>
        <translation>CKSEL=0101 SUT=01: external RC oscillator below 0.9 MHz; start-up time 18 CK + 4.1 ms (fast rising power); system clock below 900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=01：内部 RC 振荡器 8 MHz（CKOPT 应为 1）；启动时间 6 CK + 4.1 ms（适合电源快速上升）；系统时钟 8 MHz</source>
        <translation>CKSEL=0100 SUT=01: internal RC oscillator 8 MHz (CKOPT should be 1); start-up time 6 CK + 4.1 ms (fast rising power); system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=01：内部 RC 振荡器 4 MHz（CKOPT 应为 1）；启动时间 6 CK + 4.1 ms（适合电源快速上升）；系统时钟 4 MHz</source>
        <translation>CKSEL=0011 SUT=01: internal RC oscillator 4 MHz (CKOPT should be 1); start-up time 6 CK + 4.1 ms (fast rising power); system clock 4 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=01：内部 RC 振荡器 2 MHz（CKOPT 应为 1）；启动时间 6 CK + 4.1 ms（适合电源快速上升）；系统时钟 2 MHz</source>
        <translation>CKSEL=0010 SUT=01: internal RC oscillator 2 MHz (CKOPT should be 1); start-up time 6 CK + 4.1 ms (fast rising power); system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=01：内部 RC 振荡器 1 MHz（CKOPT 应为 1）；启动时间 6 CK + 4.1 ms（适合电源快速上升）；系统时钟 1 MHz</source>
        <translation>CKSEL=0001 SUT=01: internal RC oscillator 1 MHz (CKOPT should be 1); start-up time 6 CK + 4.1 ms (fast rising power); system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=01：外部时钟（从 XTAL1 输入）；启动时间 6 CK + 4.1 ms（适合电源快速上升）</source>
        <translation>CKSEL=0000 SUT=01: external clock on XTAL1; start-up time 6 CK + 4.1 ms (fast rising power)</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=00：外部晶振/陶瓷谐振器，CKOPT=1 时 3.0–8.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1111 SUT=00: external crystal/ceramic resonator, 3.0–8.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=00：外部晶振/陶瓷谐振器，CKOPT=1 时 3.0–8.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1110 SUT=00: external crystal/ceramic resonator, 3.0–8.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=00：外部晶振/陶瓷谐振器，CKOPT=1 时 0.9–3.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；系统时钟 900 kHz 以上</source>
        <translation>CKSEL=1101 SUT=00: external crystal/ceramic resonator, 0.9–3.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); system clock above 900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=00：外部晶振/陶瓷谐振器，CKOPT=1 时 0.9–3.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；系统时钟 900 kHz 以上</source>
        <translation>CKSEL=1100 SUT=00: external crystal/ceramic resonator, 0.9–3.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); system clock above 900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=00：外部晶振/陶瓷谐振器，CKOPT=1 时 0.4–0.9 MHz（仅限陶瓷谐振器），CKOPT=0 时 1 MHz 以上；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；系统时钟 400 kHz 以上</source>
        <translation>CKSEL=1011 SUT=00: external crystal/ceramic resonator, 0.4–0.9 MHz (ceramic resonator only) with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); system clock above 400 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=00：外部晶振/陶瓷谐振器，CKOPT=1 时 0.4–0.9 MHz（仅限陶瓷谐振器），CKOPT=0 时 1 MHz 以上；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；系统时钟 400 kHz 以上</source>
        <translation>CKSEL=1010 SUT=00: external crystal/ceramic resonator, 0.4–0.9 MHz (ceramic resonator only) with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); system clock above 400 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=00：外部低频晶振 32.768 kHz（CKOPT=0 时接入内部电容）；启动时间 1K CK + 4.1 ms（适合电源快速上升或开启掉电检测）；系统时钟 32.768 kHz</source>
        <translation>CKSEL=1001 SUT=00: external low-frequency crystal 32.768 kHz (internal capacitors with CKOPT=0); start-up time 1K CK + 4.1 ms (fast rising power or brown-out detection enabled); system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=00：外部 RC 振荡器 8.0–12.0 MHz；启动时间 18 CK，无额外复位延时（适合开启掉电检测时）；系统时钟 8–12 MHz</source>
        <translation>CKSEL=1000 SUT=00: external RC oscillator 8.0–12.0 MHz; start-up time 18 CK, no extra reset delay (brown-out detection enabled); system clock 8–12 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=00：外部 RC 振荡器 3.0–8.0 MHz；启动时间 18 CK，无额外复位延时（适合开启掉电检测时）；系统时钟 3–8 MHz</source>
        <translation>CKSEL=0111 SUT=00: external RC oscillator 3.0–8.0 MHz; start-up time 18 CK, no extra reset delay (brown-out detection enabled); system clock 3–8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=00：外部 RC 振荡器 0.9–3.0 MHz；启动时间 18 CK，无额外复位延时（适合开启掉电检测时）；系统时钟 900 kHz–3 MHz</source>
        <translation>CKSEL=0110 SUT=00: external RC oscillator 0.9–3.0 MHz; start-up time 18 CK, no extra reset delay (brown-out detection enabled); system clock 900 kHz–3 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=00：外部 RC 振荡器 0.9 MHz 以下；启动时间 18 CK，无额外复位延时（适合开启掉电检测时）；系统时钟 900 kHz 以下</source>
        <translation>CKSEL=0101 SUT=00: external RC oscillator below 0.9 MHz; start-up time 18 CK, no extra reset delay (brown-out detection enabled); system clock below 900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=00：内部 RC 振荡器 8 MHz（CKOPT 应为 1）；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；系统时钟 8 MHz</source>
        <translation>CKSEL=0100 SUT=00: internal RC oscillator 8 MHz (CKOPT should be 1); start-up time 6 CK, no extra reset delay (brown-out detection enabled); system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=00：内部 RC 振荡器 4 MHz（CKOPT 应为 1）；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；系统时钟 4 MHz</source>
        <translation>CKSEL=0011 SUT=00: internal RC oscillator 4 MHz (CKOPT should be 1); start-up time 6 CK, no extra reset delay (brown-out detection enabled); system clock 4 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=00：内部 RC 振荡器 2 MHz（CKOPT 应为 1）；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；系统时钟 2 MHz</source>
        <translation>CKSEL=0010 SUT=00: internal RC oscillator 2 MHz (CKOPT should be 1); start-up time 6 CK, no extra reset delay (brown-out detection enabled); system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=00：内部 RC 振荡器 1 MHz（CKOPT 应为 1）；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；系统时钟 1 MHz</source>
        <translation>CKSEL=0001 SUT=00: internal RC oscillator 1 MHz (CKOPT should be 1); start-up time 6 CK, no extra reset delay (brown-out detection enabled); system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=00：外部时钟（从 XTAL1 输入）；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）</source>
        <translation>CKSEL=0000 SUT=00: external clock on XTAL1; start-up time 6 CK, no extra reset delay (brown-out detection enabled)</translation>
    </message>
    <message>
        <source>BODEN=1（未编程）：关闭掉电检测</source>
        <translation>BODEN=1 (unprogrammed): brown-out detection off</translation>
    </message>
    <message>
        <source>BODEN=0（已编程）：开启掉电检测（电平由 BODLEVEL 决定）</source>
        <translation>BODEN=0 (programmed): brown-out detection on (level set by BODLEVEL)</translation>
    </message>
    <message>
        <source>BODLEVEL=1（未编程）：掉电检测电平 2.7 V（BODEN 开启时有效）</source>
        <translation>BODLEVEL=1 (unprogrammed): brown-out detection level 2.7 V (with BODEN on)</translation>
    </message>
    <message>
        <source>BODLEVEL=0（已编程）：掉电检测电平 4.0 V（BODEN 开启时有效）</source>
        <translation>BODLEVEL=0 (programmed): brown-out detection level 4.0 V (with BODEN on)</translation>
    </message>
    <message>
        <source>CKOPT=1（未编程）：振荡器低功耗输出：晶振最高约 8 MHz</source>
        <translation>CKOPT=1 (unprogrammed): low-power oscillator: crystals up to about 8 MHz</translation>
    </message>
    <message>
        <source>CKOPT=0（已编程）：振荡器满幅输出：晶振可用到最高频率（功耗较大）；外部时钟或外部 RC 时在 XTAL1 接入内部 36 pF 电容，低频晶振时接入内部电容；用内部 RC 时不要编程</source>
        <translation>CKOPT=0 (programmed): full-swing oscillator: crystals up to the highest frequency (more power); internal 36 pF capacitor on XTAL1 with an external clock or external RC, internal capacitors with the low-frequency crystal; do not program with the internal RC</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=11：引导区 128 字（256 字节），起始地址 字 0x1F80 = 字节 0x3F00</source>
        <translation>BOOTSZ1..0=11: boot section 128 words (256 bytes), start address word 0x1F80 = byte 0x3F00</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=10：引导区 256 字（512 字节），起始地址 字 0x1F00 = 字节 0x3E00</source>
        <translation>BOOTSZ1..0=10: boot section 256 words (512 bytes), start address word 0x1F00 = byte 0x3E00</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=01：引导区 512 字（1024 字节），起始地址 字 0x1E00 = 字节 0x3C00</source>
        <translation>BOOTSZ1..0=01: boot section 512 words (1024 bytes), start address word 0x1E00 = byte 0x3C00</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=00：引导区 1024 字（2048 字节），起始地址 字 0x1C00 = 字节 0x3800</source>
        <translation>BOOTSZ1..0=00: boot section 1024 words (2048 bytes), start address word 0x1C00 = byte 0x3800</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=11：引导区 256 字（512 字节），起始地址 字 0x3F00 = 字节 0x7E00</source>
        <translation>BOOTSZ1..0=11: boot section 256 words (512 bytes), start address word 0x3F00 = byte 0x7E00</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=10：引导区 512 字（1024 字节），起始地址 字 0x3E00 = 字节 0x7C00</source>
        <translation>BOOTSZ1..0=10: boot section 512 words (1024 bytes), start address word 0x3E00 = byte 0x7C00</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=01：引导区 1024 字（2048 字节），起始地址 字 0x3C00 = 字节 0x7800</source>
        <translation>BOOTSZ1..0=01: boot section 1024 words (2048 bytes), start address word 0x3C00 = byte 0x7800</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=00：引导区 2048 字（4096 字节），起始地址 字 0x3800 = 字节 0x7000</source>
        <translation>BOOTSZ1..0=00: boot section 2048 words (4096 bytes), start address word 0x3800 = byte 0x7000</translation>
    </message>
    <message>
        <source>PSCRVB=1（未编程）：PSCOUTnB 的复位电平为 1</source>
        <translation>PSCRVB=1 (unprogrammed): PSCOUTnB reset level 1</translation>
    </message>
    <message>
        <source>PSCRVB=0（已编程）：PSCOUTnB 的复位电平为 0</source>
        <translation>PSCRVB=0 (programmed): PSCOUTnB reset level 0</translation>
    </message>
    <message>
        <source>PSCRVA=1（未编程）：PSCOUTnA 的复位电平为 1</source>
        <translation>PSCRVA=1 (unprogrammed): PSCOUTnA reset level 1</translation>
    </message>
    <message>
        <source>PSCRVA=0（已编程）：PSCOUTnA 的复位电平为 0</source>
        <translation>PSCRVA=0 (programmed): PSCOUTnA reset level 0</translation>
    </message>
    <message>
        <source>PSCRB=1（未编程）：关闭 PSC 的复位行为</source>
        <translation>PSCRB=1 (unprogrammed): PSC reset behaviour off</translation>
    </message>
    <message>
        <source>PSCRB=0（已编程）：开启 PSC 的复位行为（复位时 PSC 输出取 PSCRVA/PSCRVB 的电平）</source>
        <translation>PSCRB=0 (programmed): PSC reset behaviour on (at reset the PSC outputs take the PSCRVA/PSCRVB levels)</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=11 CKDIV8=1：外部晶振/陶瓷谐振器 8.0–16.0 MHz；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 8–16 MHz</source>
        <translation>CKSEL=1111 SUT=11 CKDIV8=1: external crystal/ceramic resonator 8.0–16.0 MHz; start-up time 16K CK + 65 ms (crystal, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 8–16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=11 CKDIV8=1：外部晶振/陶瓷谐振器 8.0–16.0 MHz；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 8–16 MHz</source>
        <translation>CKSEL=1110 SUT=11 CKDIV8=1: external crystal/ceramic resonator 8.0–16.0 MHz; start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 unprogrammed: not divided, system clock 8–16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=11 CKDIV8=1：外部晶振/陶瓷谐振器 0.4–20 MHz（满幅振荡）；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 400 kHz–20 MHz</source>
        <translation>CKSEL=0111 SUT=11 CKDIV8=1: external crystal/ceramic resonator 0.4–20 MHz (full swing); start-up time 16K CK + 65 ms (crystal, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 400 kHz–20 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=11 CKDIV8=1：外部晶振/陶瓷谐振器 0.4–20 MHz（满幅振荡）；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 400 kHz–20 MHz</source>
        <translation>CKSEL=0110 SUT=11 CKDIV8=1: external crystal/ceramic resonator 0.4–20 MHz (full swing); start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 unprogrammed: not divided, system clock 400 kHz–20 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=11 CKDIV8=1：内部 128 kHz 振荡器；SUT 为保留值，请勿使用；CKDIV8 未编程：不分频，系统时钟 128 kHz</source>
        <translation>CKSEL=0011 SUT=11 CKDIV8=1: internal 128 kHz oscillator; SUT reserved, do not use; CKDIV8 unprogrammed: not divided, system clock 128 kHz</translation>
    </message>
    <message>
        <source>系统时钟只有 128 kHz，编程时 ISP 时钟要放慢：ISP 时钟须低于 32 kHz（系统时钟的 1/4）。</source>
        <translation>The system clock is only 128 kHz; when programming, the ISP clock must be below 32 kHz (a quarter of the system clock).</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=10 CKDIV8=1：外部晶振/陶瓷谐振器 8.0–16.0 MHz；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 8–16 MHz</source>
        <translation>CKSEL=1111 SUT=10 CKDIV8=1: external crystal/ceramic resonator 8.0–16.0 MHz; start-up time 16K CK + 4.1 ms (crystal, fast rising power); CKDIV8 unprogrammed: not divided, system clock 8–16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=10 CKDIV8=1：外部晶振/陶瓷谐振器 8.0–16.0 MHz；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；CKDIV8 未编程：不分频，系统时钟 8–16 MHz</source>
        <translation>CKSEL=1110 SUT=10 CKDIV8=1: external crystal/ceramic resonator 8.0–16.0 MHz; start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 8–16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=10 CKDIV8=1：外部晶振/陶瓷谐振器 0.4–20 MHz（满幅振荡）；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 400 kHz–20 MHz</source>
        <translation>CKSEL=0111 SUT=10 CKDIV8=1: external crystal/ceramic resonator 0.4–20 MHz (full swing); start-up time 16K CK + 4.1 ms (crystal, fast rising power); CKDIV8 unprogrammed: not divided, system clock 400 kHz–20 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=10 CKDIV8=1：外部晶振/陶瓷谐振器 0.4–20 MHz（满幅振荡）；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；CKDIV8 未编程：不分频，系统时钟 400 kHz–20 MHz</source>
        <translation>CKSEL=0110 SUT=10 CKDIV8=1: external crystal/ceramic resonator 0.4–20 MHz (full swing); start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 400 kHz–20 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=10 CKDIV8=1：内部 128 kHz 振荡器；启动时间 6 CK + 64 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 128 kHz</source>
        <translation>CKSEL=0011 SUT=10 CKDIV8=1: internal 128 kHz oscillator; start-up time 6 CK + 64 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 128 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=01 CKDIV8=1：外部晶振/陶瓷谐振器 8.0–16.0 MHz；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；CKDIV8 未编程：不分频，系统时钟 8–16 MHz</source>
        <translation>CKSEL=1111 SUT=01 CKDIV8=1: external crystal/ceramic resonator 8.0–16.0 MHz; start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 8–16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=01 CKDIV8=1：外部晶振/陶瓷谐振器 8.0–16.0 MHz；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 8–16 MHz</source>
        <translation>CKSEL=1110 SUT=01 CKDIV8=1: external crystal/ceramic resonator 8.0–16.0 MHz; start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 8–16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=01 CKDIV8=1：外部晶振/陶瓷谐振器 0.4–20 MHz（满幅振荡）；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；CKDIV8 未编程：不分频，系统时钟 400 kHz–20 MHz</source>
        <translation>CKSEL=0111 SUT=01 CKDIV8=1: external crystal/ceramic resonator 0.4–20 MHz (full swing); start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 400 kHz–20 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=01 CKDIV8=1：外部晶振/陶瓷谐振器 0.4–20 MHz（满幅振荡）；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 400 kHz–20 MHz</source>
        <translation>CKSEL=0110 SUT=01 CKDIV8=1: external crystal/ceramic resonator 0.4–20 MHz (full swing); start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 400 kHz–20 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=01 CKDIV8=1：内部 128 kHz 振荡器；启动时间 6 CK + 4 ms（适合电源快速上升）；CKDIV8 未编程：不分频，系统时钟 128 kHz</source>
        <translation>CKSEL=0011 SUT=01 CKDIV8=1: internal 128 kHz oscillator; start-up time 6 CK + 4 ms (fast rising power); CKDIV8 unprogrammed: not divided, system clock 128 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=00 CKDIV8=1：外部晶振/陶瓷谐振器 8.0–16.0 MHz；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 8–16 MHz</source>
        <translation>CKSEL=1111 SUT=00 CKDIV8=1: external crystal/ceramic resonator 8.0–16.0 MHz; start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 8–16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=00 CKDIV8=1：外部晶振/陶瓷谐振器 8.0–16.0 MHz；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 8–16 MHz</source>
        <translation>CKSEL=1110 SUT=00 CKDIV8=1: external crystal/ceramic resonator 8.0–16.0 MHz; start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 unprogrammed: not divided, system clock 8–16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=00 CKDIV8=1：外部晶振/陶瓷谐振器 0.4–20 MHz（满幅振荡）；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 400 kHz–20 MHz</source>
        <translation>CKSEL=0111 SUT=00 CKDIV8=1: external crystal/ceramic resonator 0.4–20 MHz (full swing); start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 400 kHz–20 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=00 CKDIV8=1：外部晶振/陶瓷谐振器 0.4–20 MHz（满幅振荡）；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 400 kHz–20 MHz</source>
        <translation>CKSEL=0110 SUT=00 CKDIV8=1: external crystal/ceramic resonator 0.4–20 MHz (full swing); start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 unprogrammed: not divided, system clock 400 kHz–20 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=00 CKDIV8=1：内部 128 kHz 振荡器；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频，系统时钟 128 kHz</source>
        <translation>CKSEL=0011 SUT=00 CKDIV8=1: internal 128 kHz oscillator; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 128 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=11 CKDIV8=0：外部晶振/陶瓷谐振器 8.0–16.0 MHz；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 1–2 MHz</source>
        <translation>CKSEL=1111 SUT=11 CKDIV8=0: external crystal/ceramic resonator 8.0–16.0 MHz; start-up time 16K CK + 65 ms (crystal, slowly rising power); CKDIV8 programmed: divided by 8, system clock 1–2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=11 CKDIV8=0：外部晶振/陶瓷谐振器 8.0–16.0 MHz；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 1–2 MHz</source>
        <translation>CKSEL=1110 SUT=11 CKDIV8=0: external crystal/ceramic resonator 8.0–16.0 MHz; start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 programmed: divided by 8, system clock 1–2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=11 CKDIV8=0：外部晶振/陶瓷谐振器 0.4–20 MHz（满幅振荡）；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 50 kHz–2.5 MHz</source>
        <translation>CKSEL=0111 SUT=11 CKDIV8=0: external crystal/ceramic resonator 0.4–20 MHz (full swing); start-up time 16K CK + 65 ms (crystal, slowly rising power); CKDIV8 programmed: divided by 8, system clock 50 kHz–2.5 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=11 CKDIV8=0：外部晶振/陶瓷谐振器 0.4–20 MHz（满幅振荡）；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 50 kHz–2.5 MHz</source>
        <translation>CKSEL=0110 SUT=11 CKDIV8=0: external crystal/ceramic resonator 0.4–20 MHz (full swing); start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 programmed: divided by 8, system clock 50 kHz–2.5 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=11 CKDIV8=0：内部 128 kHz 振荡器；SUT 为保留值，请勿使用；CKDIV8 已编程：8 分频，系统时钟 16 kHz</source>
        <translation>CKSEL=0011 SUT=11 CKDIV8=0: internal 128 kHz oscillator; SUT reserved, do not use; CKDIV8 programmed: divided by 8, system clock 16 kHz</translation>
    </message>
    <message>
        <source>系统时钟只有 16 kHz（CKDIV8 已编程，8 分频），编程时 ISP 时钟要放慢：ISP 时钟须低于 4 kHz（系统时钟的 1/4）。用慢速把 CKDIV8 改回 1（未编程）后，系统时钟快 8 倍。</source>
        <translation>The system clock is only 16 kHz (CKDIV8 programmed: divided by 8); when programming, the ISP clock must be below 4 kHz (a quarter of the system clock). Once CKDIV8 is set back to 1 (unprogrammed) at the slow clock, the system clock is 8 times faster.</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=10 CKDIV8=0：外部晶振/陶瓷谐振器 8.0–16.0 MHz；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 1–2 MHz</source>
        <translation>CKSEL=1111 SUT=10 CKDIV8=0: external crystal/ceramic resonator 8.0–16.0 MHz; start-up time 16K CK + 4.1 ms (crystal, fast rising power); CKDIV8 programmed: divided by 8, system clock 1–2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=10 CKDIV8=0：外部晶振/陶瓷谐振器 8.0–16.0 MHz；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；CKDIV8 已编程：8 分频，系统时钟 1–2 MHz</source>
        <translation>CKSEL=1110 SUT=10 CKDIV8=0: external crystal/ceramic resonator 8.0–16.0 MHz; start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 1–2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=10 CKDIV8=0：外部晶振/陶瓷谐振器 0.4–20 MHz（满幅振荡）；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 50 kHz–2.5 MHz</source>
        <translation>CKSEL=0111 SUT=10 CKDIV8=0: external crystal/ceramic resonator 0.4–20 MHz (full swing); start-up time 16K CK + 4.1 ms (crystal, fast rising power); CKDIV8 programmed: divided by 8, system clock 50 kHz–2.5 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=10 CKDIV8=0：外部晶振/陶瓷谐振器 0.4–20 MHz（满幅振荡）；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；CKDIV8 已编程：8 分频，系统时钟 50 kHz–2.5 MHz</source>
        <translation>CKSEL=0110 SUT=10 CKDIV8=0: external crystal/ceramic resonator 0.4–20 MHz (full swing); start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 50 kHz–2.5 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=10 CKDIV8=0：内部 128 kHz 振荡器；启动时间 6 CK + 64 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 16 kHz</source>
        <translation>CKSEL=0011 SUT=10 CKDIV8=0: internal 128 kHz oscillator; start-up time 6 CK + 64 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 16 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=01 CKDIV8=0：外部晶振/陶瓷谐振器 8.0–16.0 MHz；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；CKDIV8 已编程：8 分频，系统时钟 1–2 MHz</source>
        <translation>CKSEL=1111 SUT=01 CKDIV8=0: external crystal/ceramic resonator 8.0–16.0 MHz; start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 1–2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=01 CKDIV8=0：外部晶振/陶瓷谐振器 8.0–16.0 MHz；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 1–2 MHz</source>
        <translation>CKSEL=1110 SUT=01 CKDIV8=0: external crystal/ceramic resonator 8.0–16.0 MHz; start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 programmed: divided by 8, system clock 1–2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=01 CKDIV8=0：外部晶振/陶瓷谐振器 0.4–20 MHz（满幅振荡）；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；CKDIV8 已编程：8 分频，系统时钟 50 kHz–2.5 MHz</source>
        <translation>CKSEL=0111 SUT=01 CKDIV8=0: external crystal/ceramic resonator 0.4–20 MHz (full swing); start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 50 kHz–2.5 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=01 CKDIV8=0：外部晶振/陶瓷谐振器 0.4–20 MHz（满幅振荡）；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 50 kHz–2.5 MHz</source>
        <translation>CKSEL=0110 SUT=01 CKDIV8=0: external crystal/ceramic resonator 0.4–20 MHz (full swing); start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 programmed: divided by 8, system clock 50 kHz–2.5 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=01 CKDIV8=0：内部 128 kHz 振荡器；启动时间 6 CK + 4 ms（适合电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 16 kHz</source>
        <translation>CKSEL=0011 SUT=01 CKDIV8=0: internal 128 kHz oscillator; start-up time 6 CK + 4 ms (fast rising power); CKDIV8 programmed: divided by 8, system clock 16 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=00 CKDIV8=0：外部晶振/陶瓷谐振器 8.0–16.0 MHz；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 1–2 MHz</source>
        <translation>CKSEL=1111 SUT=00 CKDIV8=0: external crystal/ceramic resonator 8.0–16.0 MHz; start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 programmed: divided by 8, system clock 1–2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=00 CKDIV8=0：外部晶振/陶瓷谐振器 8.0–16.0 MHz；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 1–2 MHz</source>
        <translation>CKSEL=1110 SUT=00 CKDIV8=0: external crystal/ceramic resonator 8.0–16.0 MHz; start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 programmed: divided by 8, system clock 1–2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=00 CKDIV8=0：外部晶振/陶瓷谐振器 0.4–20 MHz（满幅振荡）；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 50 kHz–2.5 MHz</source>
        <translation>CKSEL=0111 SUT=00 CKDIV8=0: external crystal/ceramic resonator 0.4–20 MHz (full swing); start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 programmed: divided by 8, system clock 50 kHz–2.5 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=00 CKDIV8=0：外部晶振/陶瓷谐振器 0.4–20 MHz（满幅振荡）；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 50 kHz–2.5 MHz</source>
        <translation>CKSEL=0110 SUT=00 CKDIV8=0: external crystal/ceramic resonator 0.4–20 MHz (full swing); start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 programmed: divided by 8, system clock 50 kHz–2.5 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=00 CKDIV8=0：内部 128 kHz 振荡器；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：8 分频，系统时钟 16 kHz</source>
        <translation>CKSEL=0011 SUT=00 CKDIV8=0: internal 128 kHz oscillator; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 16 kHz</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=110：掉电检测电平 1.8 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=110: brown-out detection level 1.8 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=011：保留值，请勿使用</source>
        <translation>BODLEVEL2..0=011: reserved, do not use</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=010：保留值，请勿使用</source>
        <translation>BODLEVEL2..0=010: reserved, do not use</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=001：保留值，请勿使用</source>
        <translation>BODLEVEL2..0=001: reserved, do not use</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=000：保留值，请勿使用</source>
        <translation>BODLEVEL2..0=000: reserved, do not use</translation>
    </message>
    <message>
        <source>SELFPRGEN=1（未编程）：禁止自编程</source>
        <translation>SELFPRGEN=1 (unprogrammed): self-programming disabled</translation>
    </message>
    <message>
        <source>SELFPRGEN=0（已编程）：允许自编程（程序可用 SPM 改写 FLASH）</source>
        <translation>SELFPRGEN=0 (programmed): self-programming enabled (the program may rewrite FLASH with SPM)</translation>
    </message>
    <message>
        <source>M103C=1（未编程）：ATmega64/128 原生模式</source>
        <translation>M103C=1 (unprogrammed): ATmega64/128 native mode</translation>
    </message>
    <message>
        <source>M103C=0（已编程）：ATmega103 兼容模式（ATmega64/128 的程序应把此位改为 1）</source>
        <translation>M103C=0 (programmed): ATmega103 compatibility mode (ATmega64/128 programs should set this bit to 1)</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=11 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1111 SUT=11 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK + 65 ms (crystal, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>选择收发器晶振后，芯片靠射频收发器的 16 MHz 晶振（XTAL1、XTAL2）运行；没有这个晶振，芯片不运行，ISP 也无法再编程。要恢复，接上 16 MHz 晶振，或在 XTAL1 上输入时钟信号，再用 ISP 改回内部 RC 振荡器。</source>
        <translation>With the transceiver crystal selected, the chip runs on the RF transceiver&apos;s 16 MHz crystal (XTAL1, XTAL2); without that crystal the chip does not run and ISP cannot program it. To recover, fit the 16 MHz crystal or feed a clock signal into XTAL1, then switch back to the internal RC oscillator over ISP.</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=11 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1110 SUT=11 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=11 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1101 SUT=11 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK + 65 ms (crystal, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=11 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1100 SUT=11 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=11 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1011 SUT=11 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK + 65 ms (crystal, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=11 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1010 SUT=11 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=11 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1001 SUT=11 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK + 65 ms (crystal, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=11 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1000 SUT=11 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=11 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=0111 SUT=11 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK + 65 ms (crystal, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=11 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=0110 SUT=11 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=11 CKDIV8=1：内部 RC 振荡器 16 MHz；SUT 为保留值，请勿使用；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=0010 SUT=11 CKDIV8=1: internal RC oscillator 16 MHz; SUT reserved, do not use; CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=10 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1111 SUT=10 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK + 4.1 ms (crystal, fast rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=10 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1110 SUT=10 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=10 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1101 SUT=10 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK + 4.1 ms (crystal, fast rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=10 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1100 SUT=10 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=10 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1011 SUT=10 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK + 4.1 ms (crystal, fast rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=10 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1010 SUT=10 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=10 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1001 SUT=10 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK + 4.1 ms (crystal, fast rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=10 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1000 SUT=10 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=10 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=0111 SUT=10 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK + 4.1 ms (crystal, fast rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=10 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=0110 SUT=10 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=10 CKDIV8=1：内部 RC 振荡器 16 MHz；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=0010 SUT=10 CKDIV8=1: internal RC oscillator 16 MHz; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=01 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1111 SUT=01 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=01 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1110 SUT=01 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=01 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1101 SUT=01 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=01 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1100 SUT=01 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=01 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1011 SUT=01 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=01 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1010 SUT=01 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=01 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1001 SUT=01 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=01 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1000 SUT=01 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=01 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=0111 SUT=01 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=01 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=0110 SUT=01 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=01 CKDIV8=1：内部 RC 振荡器 16 MHz；启动时间 6 CK + 4.1 ms（适合电源快速上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=0010 SUT=01 CKDIV8=1: internal RC oscillator 16 MHz; start-up time 6 CK + 4.1 ms (fast rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=00 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1111 SUT=00 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=00 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1110 SUT=00 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=00 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1101 SUT=00 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=00 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1100 SUT=00 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=00 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1011 SUT=00 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=00 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1010 SUT=00 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=00 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1001 SUT=00 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=00 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=1000 SUT=00 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=00 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=0111 SUT=00 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=00 CKDIV8=1：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=0110 SUT=00 CKDIV8=1: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=00 CKDIV8=1：内部 RC 振荡器 16 MHz；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=0010 SUT=00 CKDIV8=1: internal RC oscillator 16 MHz; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=11 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1111 SUT=11 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK + 65 ms (crystal, slowly rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=11 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1110 SUT=11 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=11 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1101 SUT=11 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK + 65 ms (crystal, slowly rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=11 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1100 SUT=11 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=11 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1011 SUT=11 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK + 65 ms (crystal, slowly rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=11 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1010 SUT=11 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=11 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1001 SUT=11 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK + 65 ms (crystal, slowly rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=11 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1000 SUT=11 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=11 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=0111 SUT=11 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK + 65 ms (crystal, slowly rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=11 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=0110 SUT=11 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=11 CKDIV8=0：内部 RC 振荡器 16 MHz；SUT 为保留值，请勿使用；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=0010 SUT=11 CKDIV8=0: internal RC oscillator 16 MHz; SUT reserved, do not use; CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=10 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1111 SUT=10 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK + 4.1 ms (crystal, fast rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=10 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1110 SUT=10 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=10 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1101 SUT=10 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK + 4.1 ms (crystal, fast rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=10 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1100 SUT=10 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=10 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1011 SUT=10 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK + 4.1 ms (crystal, fast rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=10 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1010 SUT=10 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=10 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1001 SUT=10 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK + 4.1 ms (crystal, fast rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=10 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1000 SUT=10 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=10 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=0111 SUT=10 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK + 4.1 ms (crystal, fast rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=10 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=0110 SUT=10 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=10 CKDIV8=0：内部 RC 振荡器 16 MHz；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=0010 SUT=10 CKDIV8=0: internal RC oscillator 16 MHz; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=01 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1111 SUT=01 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=01 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1110 SUT=01 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=01 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1101 SUT=01 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=01 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1100 SUT=01 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=01 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1011 SUT=01 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=01 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1010 SUT=01 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=01 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1001 SUT=01 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=01 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1000 SUT=01 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=01 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=0111 SUT=01 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=01 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=0110 SUT=01 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=01 CKDIV8=0：内部 RC 振荡器 16 MHz；启动时间 6 CK + 4.1 ms（适合电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=0010 SUT=01 CKDIV8=0: internal RC oscillator 16 MHz; start-up time 6 CK + 4.1 ms (fast rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=00 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1111 SUT=00 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=00 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1110 SUT=00 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=00 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1101 SUT=00 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=00 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1100 SUT=00 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=00 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1011 SUT=00 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=00 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1010 SUT=00 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=00 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1001 SUT=00 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=00 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=1000 SUT=00 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=00 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=0111 SUT=00 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=00 CKDIV8=0：收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=0110 SUT=00 CKDIV8=0: transceiver crystal 16 MHz (the RF transceiver&apos;s XTAL1, XTAL2); start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=00 CKDIV8=0：内部 RC 振荡器 16 MHz；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=0010 SUT=00 CKDIV8=0: internal RC oscillator 16 MHz; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=101：掉电检测电平 1.9 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=101: brown-out detection level 1.9 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=100：掉电检测电平 2.0 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=100: brown-out detection level 2.0 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=011：掉电检测电平 2.1 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=011: brown-out detection level 2.1 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=010：掉电检测电平 2.2 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=010: brown-out detection level 2.2 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=001：掉电检测电平 2.3 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=001: brown-out detection level 2.3 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=000：掉电检测电平 2.4 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=000: brown-out detection level 2.4 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=11 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1111 SUT=11 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=11 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1110 SUT=11 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=11 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1101 SUT=11 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=11 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1100 SUT=11 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=11 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1011 SUT=11 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=11 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1010 SUT=11 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=11 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1001 SUT=11 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=11 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1000 SUT=11 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=10 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1111 SUT=10 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=10 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1110 SUT=10 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=10 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1101 SUT=10 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=10 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1100 SUT=10 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=10 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1011 SUT=10 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=10 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1010 SUT=10 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=10 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1001 SUT=10 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=10 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1000 SUT=10 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=01 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1111 SUT=01 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=01 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1110 SUT=01 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=01 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1101 SUT=01 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=01 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1100 SUT=01 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=01 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1011 SUT=01 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=01 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1010 SUT=01 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=01 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1001 SUT=01 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=01 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1000 SUT=01 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=00 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1111 SUT=00 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=00 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1110 SUT=00 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=00 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1101 SUT=00 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=00 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1100 SUT=00 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=00 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1011 SUT=00 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=00 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1010 SUT=00 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=00 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1001 SUT=00 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=00 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1000 SUT=00 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=11 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1111 SUT=11 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=11 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1110 SUT=11 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=11 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1101 SUT=11 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=11 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1100 SUT=11 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=11 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1011 SUT=11 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=11 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1010 SUT=11 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=11 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1001 SUT=11 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=11 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1000 SUT=11 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=10 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1111 SUT=10 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=10 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1110 SUT=10 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=10 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1101 SUT=10 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=10 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1100 SUT=10 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=10 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1011 SUT=10 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=10 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1010 SUT=10 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=10 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1001 SUT=10 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=10 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1000 SUT=10 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=01 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1111 SUT=01 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=01 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1110 SUT=01 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=01 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1101 SUT=01 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=01 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1100 SUT=01 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=01 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1011 SUT=01 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=01 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1010 SUT=01 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=01 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1001 SUT=01 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=01 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1000 SUT=01 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=00 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1111 SUT=00 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=00 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1110 SUT=00 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=00 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1101 SUT=00 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=00 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1100 SUT=00 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=00 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1011 SUT=00 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=00 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1010 SUT=00 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=00 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1001 SUT=00 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=00 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1000 SUT=00 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=011：掉电检测电平 2.3 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=011: brown-out detection level 2.3 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>M161C=1（未编程）：ATmega162 原生模式</source>
        <translation>M161C=1 (unprogrammed): ATmega162 native mode</translation>
    </message>
    <message>
        <source>M161C=0（已编程）：ATmega161 兼容模式（ATmega162 的程序应把此位改为 1）</source>
        <translation>M161C=0 (programmed): ATmega161 compatibility mode (ATmega162 programs should set this bit to 1)</translation>
    </message>
    <message>
        <source>CKSEL=1111：外部陶瓷谐振器，适合开启掉电检测</source>
        <translation>CKSEL=1111: external ceramic resonator, for brown-out detection</translation>
    </message>
    <message>
        <source>CKSEL=1110：外部陶瓷谐振器，适合电源快速上升</source>
        <translation>CKSEL=1110: external ceramic resonator, for fast rising power</translation>
    </message>
    <message>
        <source>CKSEL=1101：外部陶瓷谐振器，适合电源缓慢上升</source>
        <translation>CKSEL=1101: external ceramic resonator, for slowly rising power</translation>
    </message>
    <message>
        <source>CKSEL=1100：外部晶振，适合开启掉电检测</source>
        <translation>CKSEL=1100: external crystal, for brown-out detection</translation>
    </message>
    <message>
        <source>CKSEL=1011：外部晶振，适合电源快速上升</source>
        <translation>CKSEL=1011: external crystal, for fast rising power</translation>
    </message>
    <message>
        <source>CKSEL=1010：外部晶振，适合电源缓慢上升</source>
        <translation>CKSEL=1010: external crystal, for slowly rising power</translation>
    </message>
    <message>
        <source>CKSEL=1001：外部低频晶振 32.768 kHz；系统时钟 32.768 kHz</source>
        <translation>CKSEL=1001: external low-frequency crystal 32.768 kHz; system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1000：外部低频晶振 32.768 kHz；系统时钟 32.768 kHz</source>
        <translation>CKSEL=1000: external low-frequency crystal 32.768 kHz; system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0111：外部 RC 振荡器，适合开启掉电检测</source>
        <translation>CKSEL=0111: external RC oscillator, for brown-out detection</translation>
    </message>
    <message>
        <source>CKSEL=0110：外部 RC 振荡器，适合电源快速上升</source>
        <translation>CKSEL=0110: external RC oscillator, for fast rising power</translation>
    </message>
    <message>
        <source>CKSEL=0101：外部 RC 振荡器，适合电源缓慢上升</source>
        <translation>CKSEL=0101: external RC oscillator, for slowly rising power</translation>
    </message>
    <message>
        <source>CKSEL=0100：内部 RC 振荡器 1 MHz；适合开启掉电检测；系统时钟 1 MHz</source>
        <translation>CKSEL=0100: internal RC oscillator 1 MHz; for brown-out detection; system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0011：内部 RC 振荡器 1 MHz；适合电源快速上升；系统时钟 1 MHz</source>
        <translation>CKSEL=0011: internal RC oscillator 1 MHz; for fast rising power; system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0010：内部 RC 振荡器 1 MHz；适合电源缓慢上升；系统时钟 1 MHz</source>
        <translation>CKSEL=0010: internal RC oscillator 1 MHz; for slowly rising power; system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001：外部时钟（从 XTAL1 输入），适合开启掉电检测</source>
        <translation>CKSEL=0001: external clock on XTAL1, for brown-out detection</translation>
    </message>
    <message>
        <source>CKSEL=0000：外部时钟（从 XTAL1 输入），适合电源快速上升</source>
        <translation>CKSEL=0000: external clock on XTAL1, for fast rising power</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=11 CKDIV8=1：外部低频晶振 32.768 kHz；SUT 为保留值，请勿使用；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0111 SUT=11 CKDIV8=1: external low-frequency crystal 32.768 kHz; SUT reserved, do not use; CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=11 CKDIV8=1：外部低频晶振 32.768 kHz；SUT 为保留值，请勿使用；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0110 SUT=11 CKDIV8=1: external low-frequency crystal 32.768 kHz; SUT reserved, do not use; CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=10 CKDIV8=1：外部低频晶振 32.768 kHz；启动时间 32K CK + 65 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0111 SUT=10 CKDIV8=1: external low-frequency crystal 32.768 kHz; start-up time 32K CK + 65 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=10 CKDIV8=1：外部低频晶振 32.768 kHz；启动时间 1K CK + 65 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0110 SUT=10 CKDIV8=1: external low-frequency crystal 32.768 kHz; start-up time 1K CK + 65 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=01 CKDIV8=1：外部低频晶振 32.768 kHz；启动时间 32K CK + 4.1 ms（适合电源快速上升）；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0111 SUT=01 CKDIV8=1: external low-frequency crystal 32.768 kHz; start-up time 32K CK + 4.1 ms (fast rising power); CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=01 CKDIV8=1：外部低频晶振 32.768 kHz；启动时间 1K CK + 4.1 ms（适合电源快速上升）；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0110 SUT=01 CKDIV8=1: external low-frequency crystal 32.768 kHz; start-up time 1K CK + 4.1 ms (fast rising power); CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=00 CKDIV8=1：外部低频晶振 32.768 kHz；启动时间 32K CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0111 SUT=00 CKDIV8=1: external low-frequency crystal 32.768 kHz; start-up time 32K CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=00 CKDIV8=1：外部低频晶振 32.768 kHz；启动时间 1K CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0110 SUT=00 CKDIV8=1: external low-frequency crystal 32.768 kHz; start-up time 1K CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=11 CKDIV8=0：外部低频晶振 32.768 kHz；SUT 为保留值，请勿使用；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0111 SUT=11 CKDIV8=0: external low-frequency crystal 32.768 kHz; SUT reserved, do not use; CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=11 CKDIV8=0：外部低频晶振 32.768 kHz；SUT 为保留值，请勿使用；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0110 SUT=11 CKDIV8=0: external low-frequency crystal 32.768 kHz; SUT reserved, do not use; CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=10 CKDIV8=0：外部低频晶振 32.768 kHz；启动时间 32K CK + 65 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0111 SUT=10 CKDIV8=0: external low-frequency crystal 32.768 kHz; start-up time 32K CK + 65 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=10 CKDIV8=0：外部低频晶振 32.768 kHz；启动时间 1K CK + 65 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0110 SUT=10 CKDIV8=0: external low-frequency crystal 32.768 kHz; start-up time 1K CK + 65 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=01 CKDIV8=0：外部低频晶振 32.768 kHz；启动时间 32K CK + 4.1 ms（适合电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0111 SUT=01 CKDIV8=0: external low-frequency crystal 32.768 kHz; start-up time 32K CK + 4.1 ms (fast rising power); CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=01 CKDIV8=0：外部低频晶振 32.768 kHz；启动时间 1K CK + 4.1 ms（适合电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0110 SUT=01 CKDIV8=0: external low-frequency crystal 32.768 kHz; start-up time 1K CK + 4.1 ms (fast rising power); CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=00 CKDIV8=0：外部低频晶振 32.768 kHz；启动时间 32K CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0111 SUT=00 CKDIV8=0: external low-frequency crystal 32.768 kHz; start-up time 32K CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=00 CKDIV8=0：外部低频晶振 32.768 kHz；启动时间 1K CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0110 SUT=00 CKDIV8=0: external low-frequency crystal 32.768 kHz; start-up time 1K CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=11：引导区 512 字（1024 字节），起始地址 字 0x1FE00 = 字节 0x3FC00</source>
        <translation>BOOTSZ1..0=11: boot section 512 words (1024 bytes), start address word 0x1FE00 = byte 0x3FC00</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=10：引导区 1024 字（2048 字节），起始地址 字 0x1FC00 = 字节 0x3F800</source>
        <translation>BOOTSZ1..0=10: boot section 1024 words (2048 bytes), start address word 0x1FC00 = byte 0x3F800</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=01：引导区 2048 字（4096 字节），起始地址 字 0x1F800 = 字节 0x3F000</source>
        <translation>BOOTSZ1..0=01: boot section 2048 words (4096 bytes), start address word 0x1F800 = byte 0x3F000</translation>
    </message>
    <message>
        <source>BOOTSZ1..0=00：引导区 4096 字（8192 字节），起始地址 字 0x1F000 = 字节 0x3E000</source>
        <translation>BOOTSZ1..0=00: boot section 4096 words (8192 bytes), start address word 0x1F000 = byte 0x3E000</translation>
    </message>
    <message>
        <source>CFD=1（未编程）：开启时钟失效检测：外部晶振或外部时钟停振时自动改用内部 RC 的 1 MHz 运行（系统时钟须高于 256 kHz）</source>
        <translation>CFD=1 (unprogrammed): clock failure detection on: when the external crystal or clock stops, the chip switches to the internal RC at 1 MHz (system clock must be above 256 kHz)</translation>
    </message>
    <message>
        <source>CFD=0（已编程）：关闭时钟失效检测</source>
        <translation>CFD=0 (programmed): clock failure detection off</translation>
    </message>
    <message>
        <source>BODLEVEL1..0=11：关闭掉电检测</source>
        <translation>BODLEVEL1..0=11: brown-out detection off</translation>
    </message>
    <message>
        <source>BODLEVEL1..0=10：掉电检测电平 1.8 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL1..0=10: brown-out detection level 1.8 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL1..0=01：掉电检测电平 2.7 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL1..0=01: brown-out detection level 2.7 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL1..0=00：掉电检测电平 4.3 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL1..0=00: brown-out detection level 4.3 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=11 CKDIV8=1：外部晶振/陶瓷谐振器 0.4–16 MHz（满幅振荡）；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 400 kHz–16 MHz</source>
        <translation>CKSEL=0111 SUT=11 CKDIV8=1: external crystal/ceramic resonator 0.4–16 MHz (full swing); start-up time 16K CK + 65 ms (crystal, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 400 kHz–16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=11 CKDIV8=1：外部晶振/陶瓷谐振器 0.4–16 MHz（满幅振荡）；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 400 kHz–16 MHz</source>
        <translation>CKSEL=0110 SUT=11 CKDIV8=1: external crystal/ceramic resonator 0.4–16 MHz (full swing); start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 unprogrammed: not divided, system clock 400 kHz–16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=10 CKDIV8=1：外部晶振/陶瓷谐振器 0.4–16 MHz（满幅振荡）；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 400 kHz–16 MHz</source>
        <translation>CKSEL=0111 SUT=10 CKDIV8=1: external crystal/ceramic resonator 0.4–16 MHz (full swing); start-up time 16K CK + 4.1 ms (crystal, fast rising power); CKDIV8 unprogrammed: not divided, system clock 400 kHz–16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=10 CKDIV8=1：外部晶振/陶瓷谐振器 0.4–16 MHz（满幅振荡）；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；CKDIV8 未编程：不分频，系统时钟 400 kHz–16 MHz</source>
        <translation>CKSEL=0110 SUT=10 CKDIV8=1: external crystal/ceramic resonator 0.4–16 MHz (full swing); start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 400 kHz–16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=01 CKDIV8=1：外部晶振/陶瓷谐振器 0.4–16 MHz（满幅振荡）；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；CKDIV8 未编程：不分频，系统时钟 400 kHz–16 MHz</source>
        <translation>CKSEL=0111 SUT=01 CKDIV8=1: external crystal/ceramic resonator 0.4–16 MHz (full swing); start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 400 kHz–16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=01 CKDIV8=1：外部晶振/陶瓷谐振器 0.4–16 MHz（满幅振荡）；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 400 kHz–16 MHz</source>
        <translation>CKSEL=0110 SUT=01 CKDIV8=1: external crystal/ceramic resonator 0.4–16 MHz (full swing); start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 400 kHz–16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=00 CKDIV8=1：外部晶振/陶瓷谐振器 0.4–16 MHz（满幅振荡）；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 400 kHz–16 MHz</source>
        <translation>CKSEL=0111 SUT=00 CKDIV8=1: external crystal/ceramic resonator 0.4–16 MHz (full swing); start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 unprogrammed: not divided, system clock 400 kHz–16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=00 CKDIV8=1：外部晶振/陶瓷谐振器 0.4–16 MHz（满幅振荡）；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 未编程：不分频，系统时钟 400 kHz–16 MHz</source>
        <translation>CKSEL=0110 SUT=00 CKDIV8=1: external crystal/ceramic resonator 0.4–16 MHz (full swing); start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 unprogrammed: not divided, system clock 400 kHz–16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=11 CKDIV8=0：外部晶振/陶瓷谐振器 0.4–16 MHz（满幅振荡）；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 50 kHz–2 MHz</source>
        <translation>CKSEL=0111 SUT=11 CKDIV8=0: external crystal/ceramic resonator 0.4–16 MHz (full swing); start-up time 16K CK + 65 ms (crystal, slowly rising power); CKDIV8 programmed: divided by 8, system clock 50 kHz–2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=11 CKDIV8=0：外部晶振/陶瓷谐振器 0.4–16 MHz（满幅振荡）；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 50 kHz–2 MHz</source>
        <translation>CKSEL=0110 SUT=11 CKDIV8=0: external crystal/ceramic resonator 0.4–16 MHz (full swing); start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 programmed: divided by 8, system clock 50 kHz–2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=10 CKDIV8=0：外部晶振/陶瓷谐振器 0.4–16 MHz（满幅振荡）；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 50 kHz–2 MHz</source>
        <translation>CKSEL=0111 SUT=10 CKDIV8=0: external crystal/ceramic resonator 0.4–16 MHz (full swing); start-up time 16K CK + 4.1 ms (crystal, fast rising power); CKDIV8 programmed: divided by 8, system clock 50 kHz–2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=10 CKDIV8=0：外部晶振/陶瓷谐振器 0.4–16 MHz（满幅振荡）；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；CKDIV8 已编程：8 分频，系统时钟 50 kHz–2 MHz</source>
        <translation>CKSEL=0110 SUT=10 CKDIV8=0: external crystal/ceramic resonator 0.4–16 MHz (full swing); start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 50 kHz–2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=01 CKDIV8=0：外部晶振/陶瓷谐振器 0.4–16 MHz（满幅振荡）；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；CKDIV8 已编程：8 分频，系统时钟 50 kHz–2 MHz</source>
        <translation>CKSEL=0111 SUT=01 CKDIV8=0: external crystal/ceramic resonator 0.4–16 MHz (full swing); start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 50 kHz–2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=01 CKDIV8=0：外部晶振/陶瓷谐振器 0.4–16 MHz（满幅振荡）；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 50 kHz–2 MHz</source>
        <translation>CKSEL=0110 SUT=01 CKDIV8=0: external crystal/ceramic resonator 0.4–16 MHz (full swing); start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 programmed: divided by 8, system clock 50 kHz–2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=00 CKDIV8=0：外部晶振/陶瓷谐振器 0.4–16 MHz（满幅振荡）；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 50 kHz–2 MHz</source>
        <translation>CKSEL=0111 SUT=00 CKDIV8=0: external crystal/ceramic resonator 0.4–16 MHz (full swing); start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); CKDIV8 programmed: divided by 8, system clock 50 kHz–2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=00 CKDIV8=0：外部晶振/陶瓷谐振器 0.4–16 MHz（满幅振荡）；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 50 kHz–2 MHz</source>
        <translation>CKSEL=0110 SUT=00 CKDIV8=0: external crystal/ceramic resonator 0.4–16 MHz (full swing); start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); CKDIV8 programmed: divided by 8, system clock 50 kHz–2 MHz</translation>
    </message>
    <message>
        <source>RESERVED=1（未编程）：保留位，保持 1（未编程）</source>
        <translation>RESERVED=1 (unprogrammed): reserved bit, keep it 1 (unprogrammed)</translation>
    </message>
    <message>
        <source>RESERVED=0（已编程）：保留位，数据手册要求保持 1（未编程）</source>
        <translation>RESERVED=0 (programmed): reserved bit, the datasheet asks to keep it 1 (unprogrammed)</translation>
    </message>
    <message>
        <source>S8515C=1（未编程）：ATmega8515 原生模式</source>
        <translation>S8515C=1 (unprogrammed): ATmega8515 native mode</translation>
    </message>
    <message>
        <source>S8515C=0（已编程）：AT90S4414/8515 兼容模式（ATmega8515 的程序应把此位改为 1）</source>
        <translation>S8515C=0 (programmed): AT90S4414/8515 compatibility mode (ATmega8515 programs should set this bit to 1)</translation>
    </message>
    <message>
        <source>S8535C=1（未编程）：ATmega8535 原生模式</source>
        <translation>S8535C=1 (unprogrammed): ATmega8535 native mode</translation>
    </message>
    <message>
        <source>S8535C=0（已编程）：AT90S8535 兼容模式（ATmega8535 的程序应把此位改为 1）</source>
        <translation>S8535C=0 (programmed): AT90S8535 compatibility mode (ATmega8535 programs should set this bit to 1)</translation>
    </message>
    <message>
        <source>CKSEL=11 SUT=11 CKDIV8=1：内部 128 kHz 振荡器；SUT 为保留值，请勿使用；CKDIV8 未编程：不分频，系统时钟 128 kHz</source>
        <translation>CKSEL=11 SUT=11 CKDIV8=1: internal 128 kHz oscillator; SUT reserved, do not use; CKDIV8 unprogrammed: not divided, system clock 128 kHz</translation>
    </message>
    <message>
        <source>CKSEL=10 SUT=11 CKDIV8=1：内部 RC 振荡器 9.6 MHz；SUT 为保留值，请勿使用；CKDIV8 未编程：不分频，系统时钟 9.6 MHz</source>
        <translation>CKSEL=10 SUT=11 CKDIV8=1: internal RC oscillator 9.6 MHz; SUT reserved, do not use; CKDIV8 unprogrammed: not divided, system clock 9.6 MHz</translation>
    </message>
    <message>
        <source>CKSEL=01 SUT=11 CKDIV8=1：内部 RC 振荡器 4.8 MHz；SUT 为保留值，请勿使用；CKDIV8 未编程：不分频，系统时钟 4.8 MHz</source>
        <translation>CKSEL=01 SUT=11 CKDIV8=1: internal RC oscillator 4.8 MHz; SUT reserved, do not use; CKDIV8 unprogrammed: not divided, system clock 4.8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=00 SUT=11 CKDIV8=1：外部时钟（从 CLKI 输入）；SUT 为保留值，请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=00 SUT=11 CKDIV8=1: external clock on CLKI; SUT reserved, do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=11 SUT=10 CKDIV8=1：内部 128 kHz 振荡器；启动时间 6 CK + 64 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 128 kHz</source>
        <translation>CKSEL=11 SUT=10 CKDIV8=1: internal 128 kHz oscillator; start-up time 6 CK + 64 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 128 kHz</translation>
    </message>
    <message>
        <source>CKSEL=10 SUT=10 CKDIV8=1：内部 RC 振荡器 9.6 MHz；启动时间 6 CK + 64 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 9.6 MHz</source>
        <translation>CKSEL=10 SUT=10 CKDIV8=1: internal RC oscillator 9.6 MHz; start-up time 6 CK + 64 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 9.6 MHz</translation>
    </message>
    <message>
        <source>CKSEL=01 SUT=10 CKDIV8=1：内部 RC 振荡器 4.8 MHz；启动时间 6 CK + 64 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 4.8 MHz</source>
        <translation>CKSEL=01 SUT=10 CKDIV8=1: internal RC oscillator 4.8 MHz; start-up time 6 CK + 64 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 4.8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=00 SUT=10 CKDIV8=1：外部时钟（从 CLKI 输入）；启动时间 6 CK + 64 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=00 SUT=10 CKDIV8=1: external clock on CLKI; start-up time 6 CK + 64 ms (slowly rising power); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=11 SUT=01 CKDIV8=1：内部 128 kHz 振荡器；启动时间 6 CK + 4 ms（适合电源快速上升）；CKDIV8 未编程：不分频，系统时钟 128 kHz</source>
        <translation>CKSEL=11 SUT=01 CKDIV8=1: internal 128 kHz oscillator; start-up time 6 CK + 4 ms (fast rising power); CKDIV8 unprogrammed: not divided, system clock 128 kHz</translation>
    </message>
    <message>
        <source>CKSEL=10 SUT=01 CKDIV8=1：内部 RC 振荡器 9.6 MHz；启动时间 6 CK + 4 ms（适合电源快速上升）；CKDIV8 未编程：不分频，系统时钟 9.6 MHz</source>
        <translation>CKSEL=10 SUT=01 CKDIV8=1: internal RC oscillator 9.6 MHz; start-up time 6 CK + 4 ms (fast rising power); CKDIV8 unprogrammed: not divided, system clock 9.6 MHz</translation>
    </message>
    <message>
        <source>CKSEL=01 SUT=01 CKDIV8=1：内部 RC 振荡器 4.8 MHz；启动时间 6 CK + 4 ms（适合电源快速上升）；CKDIV8 未编程：不分频，系统时钟 4.8 MHz</source>
        <translation>CKSEL=01 SUT=01 CKDIV8=1: internal RC oscillator 4.8 MHz; start-up time 6 CK + 4 ms (fast rising power); CKDIV8 unprogrammed: not divided, system clock 4.8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=00 SUT=01 CKDIV8=1：外部时钟（从 CLKI 输入）；启动时间 6 CK + 4 ms（适合电源快速上升）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=00 SUT=01 CKDIV8=1: external clock on CLKI; start-up time 6 CK + 4 ms (fast rising power); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=11 SUT=00 CKDIV8=1：内部 128 kHz 振荡器；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频，系统时钟 128 kHz</source>
        <translation>CKSEL=11 SUT=00 CKDIV8=1: internal 128 kHz oscillator; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 128 kHz</translation>
    </message>
    <message>
        <source>CKSEL=10 SUT=00 CKDIV8=1：内部 RC 振荡器 9.6 MHz；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频，系统时钟 9.6 MHz</source>
        <translation>CKSEL=10 SUT=00 CKDIV8=1: internal RC oscillator 9.6 MHz; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 9.6 MHz</translation>
    </message>
    <message>
        <source>CKSEL=01 SUT=00 CKDIV8=1：内部 RC 振荡器 4.8 MHz；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频，系统时钟 4.8 MHz</source>
        <translation>CKSEL=01 SUT=00 CKDIV8=1: internal RC oscillator 4.8 MHz; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 4.8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=00 SUT=00 CKDIV8=1：外部时钟（从 CLKI 输入）；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=00 SUT=00 CKDIV8=1: external clock on CLKI; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=11 SUT=11 CKDIV8=0：内部 128 kHz 振荡器；SUT 为保留值，请勿使用；CKDIV8 已编程：8 分频，系统时钟 16 kHz</source>
        <translation>CKSEL=11 SUT=11 CKDIV8=0: internal 128 kHz oscillator; SUT reserved, do not use; CKDIV8 programmed: divided by 8, system clock 16 kHz</translation>
    </message>
    <message>
        <source>CKSEL=10 SUT=11 CKDIV8=0：内部 RC 振荡器 9.6 MHz；SUT 为保留值，请勿使用；CKDIV8 已编程：8 分频，系统时钟 1.2 MHz</source>
        <translation>CKSEL=10 SUT=11 CKDIV8=0: internal RC oscillator 9.6 MHz; SUT reserved, do not use; CKDIV8 programmed: divided by 8, system clock 1.2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=01 SUT=11 CKDIV8=0：内部 RC 振荡器 4.8 MHz；SUT 为保留值，请勿使用；CKDIV8 已编程：8 分频，系统时钟 600 kHz</source>
        <translation>CKSEL=01 SUT=11 CKDIV8=0: internal RC oscillator 4.8 MHz; SUT reserved, do not use; CKDIV8 programmed: divided by 8, system clock 600 kHz</translation>
    </message>
    <message>
        <source>系统时钟只有 600 kHz（CKDIV8 已编程，8 分频），编程时 ISP 时钟要放慢：ISP 时钟须低于 150 kHz（系统时钟的 1/4）。用慢速把 CKDIV8 改回 1（未编程）后，系统时钟快 8 倍。</source>
        <translation>The system clock is only 600 kHz (CKDIV8 programmed: divided by 8); when programming, the ISP clock must be below 150 kHz (a quarter of the system clock). Once CKDIV8 is set back to 1 (unprogrammed) at the slow clock, the system clock is 8 times faster.</translation>
    </message>
    <message>
        <source>CKSEL=00 SUT=11 CKDIV8=0：外部时钟（从 CLKI 输入）；SUT 为保留值，请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=00 SUT=11 CKDIV8=0: external clock on CLKI; SUT reserved, do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=11 SUT=10 CKDIV8=0：内部 128 kHz 振荡器；启动时间 6 CK + 64 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 16 kHz</source>
        <translation>CKSEL=11 SUT=10 CKDIV8=0: internal 128 kHz oscillator; start-up time 6 CK + 64 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 16 kHz</translation>
    </message>
    <message>
        <source>CKSEL=10 SUT=10 CKDIV8=0：内部 RC 振荡器 9.6 MHz；启动时间 6 CK + 64 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 1.2 MHz</source>
        <translation>CKSEL=10 SUT=10 CKDIV8=0: internal RC oscillator 9.6 MHz; start-up time 6 CK + 64 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 1.2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=01 SUT=10 CKDIV8=0：内部 RC 振荡器 4.8 MHz；启动时间 6 CK + 64 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 600 kHz</source>
        <translation>CKSEL=01 SUT=10 CKDIV8=0: internal RC oscillator 4.8 MHz; start-up time 6 CK + 64 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 600 kHz</translation>
    </message>
    <message>
        <source>CKSEL=00 SUT=10 CKDIV8=0：外部时钟（从 CLKI 输入）；启动时间 6 CK + 64 ms（适合电源缓慢上升）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=00 SUT=10 CKDIV8=0: external clock on CLKI; start-up time 6 CK + 64 ms (slowly rising power); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=11 SUT=01 CKDIV8=0：内部 128 kHz 振荡器；启动时间 6 CK + 4 ms（适合电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 16 kHz</source>
        <translation>CKSEL=11 SUT=01 CKDIV8=0: internal 128 kHz oscillator; start-up time 6 CK + 4 ms (fast rising power); CKDIV8 programmed: divided by 8, system clock 16 kHz</translation>
    </message>
    <message>
        <source>CKSEL=10 SUT=01 CKDIV8=0：内部 RC 振荡器 9.6 MHz；启动时间 6 CK + 4 ms（适合电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 1.2 MHz</source>
        <translation>CKSEL=10 SUT=01 CKDIV8=0: internal RC oscillator 9.6 MHz; start-up time 6 CK + 4 ms (fast rising power); CKDIV8 programmed: divided by 8, system clock 1.2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=01 SUT=01 CKDIV8=0：内部 RC 振荡器 4.8 MHz；启动时间 6 CK + 4 ms（适合电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 600 kHz</source>
        <translation>CKSEL=01 SUT=01 CKDIV8=0: internal RC oscillator 4.8 MHz; start-up time 6 CK + 4 ms (fast rising power); CKDIV8 programmed: divided by 8, system clock 600 kHz</translation>
    </message>
    <message>
        <source>CKSEL=00 SUT=01 CKDIV8=0：外部时钟（从 CLKI 输入）；启动时间 6 CK + 4 ms（适合电源快速上升）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=00 SUT=01 CKDIV8=0: external clock on CLKI; start-up time 6 CK + 4 ms (fast rising power); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=11 SUT=00 CKDIV8=0：内部 128 kHz 振荡器；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：8 分频，系统时钟 16 kHz</source>
        <translation>CKSEL=11 SUT=00 CKDIV8=0: internal 128 kHz oscillator; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 16 kHz</translation>
    </message>
    <message>
        <source>CKSEL=10 SUT=00 CKDIV8=0：内部 RC 振荡器 9.6 MHz；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：8 分频，系统时钟 1.2 MHz</source>
        <translation>CKSEL=10 SUT=00 CKDIV8=0: internal RC oscillator 9.6 MHz; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 1.2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=01 SUT=00 CKDIV8=0：内部 RC 振荡器 4.8 MHz；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：8 分频，系统时钟 600 kHz</source>
        <translation>CKSEL=01 SUT=00 CKDIV8=0: internal RC oscillator 4.8 MHz; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 600 kHz</translation>
    </message>
    <message>
        <source>CKSEL=00 SUT=00 CKDIV8=0：外部时钟（从 CLKI 输入）；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=00 SUT=00 CKDIV8=0: external clock on CLKI; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>编程 RSTDISBL 后，复位引脚变成普通 I/O 口，ISP（串行下载）再也连不上芯片。要恢复，只能用高压编程器（高压串行编程（HVSP））把 RSTDISBL 改回 1。</source>
        <translation>With RSTDISBL programmed, the reset pin becomes an ordinary I/O pin and ISP (serial programming) can no longer reach the chip. To recover, only a high-voltage programmer can set RSTDISBL back to 1, by high-voltage serial programming (HVSP).</translation>
    </message>
    <message>
        <source>SPMEN=1（未编程）：禁止自编程</source>
        <translation>SPMEN=1 (unprogrammed): self-programming disabled</translation>
    </message>
    <message>
        <source>SPMEN=0（已编程）：允许自编程（程序可用 SPM 改写 FLASH）</source>
        <translation>SPMEN=0 (programmed): self-programming enabled (the program may rewrite FLASH with SPM)</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=11 CKDIV8=1：内部 128 kHz 振荡器；SUT 为保留值，请勿使用；CKDIV8 未编程：不分频，系统时钟 128 kHz</source>
        <translation>CKSEL=0100 SUT=11 CKDIV8=1: internal 128 kHz oscillator; SUT reserved, do not use; CKDIV8 unprogrammed: not divided, system clock 128 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=11 CKDIV8=1：外部时钟（从 CLKI 输入）；SUT 为保留值，请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0000 SUT=11 CKDIV8=1: external clock on CLKI; SUT reserved, do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=10 CKDIV8=1：外部低频晶振 32.768 kHz；启动时间 32K CK + 64 ms（启动时频率即稳定）；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0110 SUT=10 CKDIV8=1: external low-frequency crystal 32.768 kHz; start-up time 32K CK + 64 ms (frequency stable at start-up); CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=10 CKDIV8=1：内部 128 kHz 振荡器；掉电唤醒 6 CK，复位延时 14 CK + 64 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 128 kHz</source>
        <translation>CKSEL=0100 SUT=10 CKDIV8=1: internal 128 kHz oscillator; wake-up from power-down 6 CK, reset delay 14 CK + 64 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 128 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=10 CKDIV8=1：内部 RC 振荡器 8 MHz；掉电唤醒 6 CK，复位延时 14 CK + 64 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 8 MHz</source>
        <translation>CKSEL=0010 SUT=10 CKDIV8=1: internal RC oscillator 8 MHz; wake-up from power-down 6 CK, reset delay 14 CK + 64 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=10 CKDIV8=1：外部时钟（从 CLKI 输入）；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0000 SUT=10 CKDIV8=1: external clock on CLKI; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=01 CKDIV8=1：外部低频晶振 32.768 kHz；启动时间 1K CK + 64 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0110 SUT=01 CKDIV8=1: external low-frequency crystal 32.768 kHz; start-up time 1K CK + 64 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=01 CKDIV8=1：内部 128 kHz 振荡器；掉电唤醒 6 CK，复位延时 14 CK + 4 ms（适合电源快速上升）；CKDIV8 未编程：不分频，系统时钟 128 kHz</source>
        <translation>CKSEL=0100 SUT=01 CKDIV8=1: internal 128 kHz oscillator; wake-up from power-down 6 CK, reset delay 14 CK + 4 ms (fast rising power); CKDIV8 unprogrammed: not divided, system clock 128 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=01 CKDIV8=1：内部 RC 振荡器 8 MHz；掉电唤醒 6 CK，复位延时 14 CK + 4 ms（适合电源快速上升）；CKDIV8 未编程：不分频，系统时钟 8 MHz</source>
        <translation>CKSEL=0010 SUT=01 CKDIV8=1: internal RC oscillator 8 MHz; wake-up from power-down 6 CK, reset delay 14 CK + 4 ms (fast rising power); CKDIV8 unprogrammed: not divided, system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=01 CKDIV8=1：外部时钟（从 CLKI 输入）；启动时间 6 CK + 4.1 ms（适合电源快速上升）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0000 SUT=01 CKDIV8=1: external clock on CLKI; start-up time 6 CK + 4.1 ms (fast rising power); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=00 CKDIV8=1：外部低频晶振 32.768 kHz；启动时间 1K CK + 4 ms（适合电源快速上升或开启掉电检测）；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0110 SUT=00 CKDIV8=1: external low-frequency crystal 32.768 kHz; start-up time 1K CK + 4 ms (fast rising power or brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=00 CKDIV8=1：内部 128 kHz 振荡器；掉电唤醒 6 CK，复位延时 14 CK（适合开启掉电检测时）；CKDIV8 未编程：不分频，系统时钟 128 kHz</source>
        <translation>CKSEL=0100 SUT=00 CKDIV8=1: internal 128 kHz oscillator; wake-up from power-down 6 CK, reset delay 14 CK (brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 128 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=00 CKDIV8=1：内部 RC 振荡器 8 MHz；掉电唤醒 6 CK，复位延时 14 CK（适合开启掉电检测时）；CKDIV8 未编程：不分频，系统时钟 8 MHz</source>
        <translation>CKSEL=0010 SUT=00 CKDIV8=1: internal RC oscillator 8 MHz; wake-up from power-down 6 CK, reset delay 14 CK (brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=00 CKDIV8=1：外部时钟（从 CLKI 输入）；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0000 SUT=00 CKDIV8=1: external clock on CLKI; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=11 CKDIV8=0：内部 128 kHz 振荡器；SUT 为保留值，请勿使用；CKDIV8 已编程：8 分频，系统时钟 16 kHz</source>
        <translation>CKSEL=0100 SUT=11 CKDIV8=0: internal 128 kHz oscillator; SUT reserved, do not use; CKDIV8 programmed: divided by 8, system clock 16 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=11 CKDIV8=0：外部时钟（从 CLKI 输入）；SUT 为保留值，请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0000 SUT=11 CKDIV8=0: external clock on CLKI; SUT reserved, do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=10 CKDIV8=0：外部低频晶振 32.768 kHz；启动时间 32K CK + 64 ms（启动时频率即稳定）；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0110 SUT=10 CKDIV8=0: external low-frequency crystal 32.768 kHz; start-up time 32K CK + 64 ms (frequency stable at start-up); CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=10 CKDIV8=0：内部 128 kHz 振荡器；掉电唤醒 6 CK，复位延时 14 CK + 64 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 16 kHz</source>
        <translation>CKSEL=0100 SUT=10 CKDIV8=0: internal 128 kHz oscillator; wake-up from power-down 6 CK, reset delay 14 CK + 64 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 16 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=10 CKDIV8=0：内部 RC 振荡器 8 MHz；掉电唤醒 6 CK，复位延时 14 CK + 64 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 1 MHz</source>
        <translation>CKSEL=0010 SUT=10 CKDIV8=0: internal RC oscillator 8 MHz; wake-up from power-down 6 CK, reset delay 14 CK + 64 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=10 CKDIV8=0：外部时钟（从 CLKI 输入）；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0000 SUT=10 CKDIV8=0: external clock on CLKI; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=01 CKDIV8=0：外部低频晶振 32.768 kHz；启动时间 1K CK + 64 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0110 SUT=01 CKDIV8=0: external low-frequency crystal 32.768 kHz; start-up time 1K CK + 64 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=01 CKDIV8=0：内部 128 kHz 振荡器；掉电唤醒 6 CK，复位延时 14 CK + 4 ms（适合电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 16 kHz</source>
        <translation>CKSEL=0100 SUT=01 CKDIV8=0: internal 128 kHz oscillator; wake-up from power-down 6 CK, reset delay 14 CK + 4 ms (fast rising power); CKDIV8 programmed: divided by 8, system clock 16 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=01 CKDIV8=0：内部 RC 振荡器 8 MHz；掉电唤醒 6 CK，复位延时 14 CK + 4 ms（适合电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 1 MHz</source>
        <translation>CKSEL=0010 SUT=01 CKDIV8=0: internal RC oscillator 8 MHz; wake-up from power-down 6 CK, reset delay 14 CK + 4 ms (fast rising power); CKDIV8 programmed: divided by 8, system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=01 CKDIV8=0：外部时钟（从 CLKI 输入）；启动时间 6 CK + 4.1 ms（适合电源快速上升）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0000 SUT=01 CKDIV8=0: external clock on CLKI; start-up time 6 CK + 4.1 ms (fast rising power); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=00 CKDIV8=0：外部低频晶振 32.768 kHz；启动时间 1K CK + 4 ms（适合电源快速上升或开启掉电检测）；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0110 SUT=00 CKDIV8=0: external low-frequency crystal 32.768 kHz; start-up time 1K CK + 4 ms (fast rising power or brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=00 CKDIV8=0：内部 128 kHz 振荡器；掉电唤醒 6 CK，复位延时 14 CK（适合开启掉电检测时）；CKDIV8 已编程：8 分频，系统时钟 16 kHz</source>
        <translation>CKSEL=0100 SUT=00 CKDIV8=0: internal 128 kHz oscillator; wake-up from power-down 6 CK, reset delay 14 CK (brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 16 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=00 CKDIV8=0：内部 RC 振荡器 8 MHz；掉电唤醒 6 CK，复位延时 14 CK（适合开启掉电检测时）；CKDIV8 已编程：8 分频，系统时钟 1 MHz</source>
        <translation>CKSEL=0010 SUT=00 CKDIV8=0: internal RC oscillator 8 MHz; wake-up from power-down 6 CK, reset delay 14 CK (brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=00 CKDIV8=0：外部时钟（从 CLKI 输入）；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0000 SUT=00 CKDIV8=0: external clock on CLKI; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=11 CKDIV8=1：ATtiny15 兼容模式：内部 RC 校准到 6.4 MHz，经 PLL 得到 1.6 MHz 系统时钟；掉电唤醒 1 CK，复位延时 14 CK（适合开启掉电检测时）；CKDIV8 未编程：不分频，系统时钟 1.6 MHz</source>
        <translation>CKSEL=0011 SUT=11 CKDIV8=1: ATtiny15 compatibility mode: internal RC calibrated to 6.4 MHz, 1.6 MHz system clock through the PLL; wake-up from power-down 1 CK, reset delay 14 CK (brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 1.6 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=11 CKDIV8=1：内部 PLL 时钟 16 MHz（由内部 8 MHz RC 倍频）；掉电唤醒 14 CK + 16K CK + 64 ms，复位延时 4 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=0001 SUT=11 CKDIV8=1: internal PLL clock 16 MHz (multiplied from the internal 8 MHz RC); wake-up from power-down 14 CK + 16K CK + 64 ms, reset delay 4 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=10 CKDIV8=1：ATtiny15 兼容模式：内部 RC 校准到 6.4 MHz，经 PLL 得到 1.6 MHz 系统时钟；掉电唤醒 6 CK，复位延时 14 CK + 4 ms（适合电源快速上升）；CKDIV8 未编程：不分频，系统时钟 1.6 MHz</source>
        <translation>CKSEL=0011 SUT=10 CKDIV8=1: ATtiny15 compatibility mode: internal RC calibrated to 6.4 MHz, 1.6 MHz system clock through the PLL; wake-up from power-down 6 CK, reset delay 14 CK + 4 ms (fast rising power); CKDIV8 unprogrammed: not divided, system clock 1.6 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=10 CKDIV8=1：内部 PLL 时钟 16 MHz（由内部 8 MHz RC 倍频）；掉电唤醒 14 CK + 1K CK + 64 ms，复位延时 4 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=0001 SUT=10 CKDIV8=1: internal PLL clock 16 MHz (multiplied from the internal 8 MHz RC); wake-up from power-down 14 CK + 1K CK + 64 ms, reset delay 4 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=01 CKDIV8=1：ATtiny15 兼容模式：内部 RC 校准到 6.4 MHz，经 PLL 得到 1.6 MHz 系统时钟；掉电唤醒 6 CK，复位延时 14 CK + 64 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 1.6 MHz</source>
        <translation>CKSEL=0011 SUT=01 CKDIV8=1: ATtiny15 compatibility mode: internal RC calibrated to 6.4 MHz, 1.6 MHz system clock through the PLL; wake-up from power-down 6 CK, reset delay 14 CK + 64 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 1.6 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=01 CKDIV8=1：内部 PLL 时钟 16 MHz（由内部 8 MHz RC 倍频）；掉电唤醒 14 CK + 16K CK + 4 ms，复位延时 4 ms（适合电源快速上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=0001 SUT=01 CKDIV8=1: internal PLL clock 16 MHz (multiplied from the internal 8 MHz RC); wake-up from power-down 14 CK + 16K CK + 4 ms, reset delay 4 ms (fast rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=00 CKDIV8=1：ATtiny15 兼容模式：内部 RC 校准到 6.4 MHz，经 PLL 得到 1.6 MHz 系统时钟；掉电唤醒 6 CK，复位延时 14 CK + 64 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 1.6 MHz</source>
        <translation>CKSEL=0011 SUT=00 CKDIV8=1: ATtiny15 compatibility mode: internal RC calibrated to 6.4 MHz, 1.6 MHz system clock through the PLL; wake-up from power-down 6 CK, reset delay 14 CK + 64 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 1.6 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=00 CKDIV8=1：内部 PLL 时钟 16 MHz（由内部 8 MHz RC 倍频）；掉电唤醒 14 CK + 1K CK + 4 ms，复位延时 4 ms（适合开启掉电检测时）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=0001 SUT=00 CKDIV8=1: internal PLL clock 16 MHz (multiplied from the internal 8 MHz RC); wake-up from power-down 14 CK + 1K CK + 4 ms, reset delay 4 ms (brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=11 CKDIV8=0：ATtiny15 兼容模式：内部 RC 校准到 6.4 MHz，经 PLL 得到 1.6 MHz 系统时钟；掉电唤醒 1 CK，复位延时 14 CK（适合开启掉电检测时）；CKDIV8 已编程：8 分频，系统时钟 200 kHz</source>
        <translation>CKSEL=0011 SUT=11 CKDIV8=0: ATtiny15 compatibility mode: internal RC calibrated to 6.4 MHz, 1.6 MHz system clock through the PLL; wake-up from power-down 1 CK, reset delay 14 CK (brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 200 kHz</translation>
    </message>
    <message>
        <source>系统时钟只有 200 kHz（CKDIV8 已编程，8 分频），编程时 ISP 时钟要放慢：ISP 时钟须低于 50 kHz（系统时钟的 1/4）。用慢速把 CKDIV8 改回 1（未编程）后，系统时钟快 8 倍。</source>
        <translation>The system clock is only 200 kHz (CKDIV8 programmed: divided by 8); when programming, the ISP clock must be below 50 kHz (a quarter of the system clock). Once CKDIV8 is set back to 1 (unprogrammed) at the slow clock, the system clock is 8 times faster.</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=11 CKDIV8=0：内部 PLL 时钟 16 MHz（由内部 8 MHz RC 倍频）；掉电唤醒 14 CK + 16K CK + 64 ms，复位延时 4 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=0001 SUT=11 CKDIV8=0: internal PLL clock 16 MHz (multiplied from the internal 8 MHz RC); wake-up from power-down 14 CK + 16K CK + 64 ms, reset delay 4 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=10 CKDIV8=0：ATtiny15 兼容模式：内部 RC 校准到 6.4 MHz，经 PLL 得到 1.6 MHz 系统时钟；掉电唤醒 6 CK，复位延时 14 CK + 4 ms（适合电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 200 kHz</source>
        <translation>CKSEL=0011 SUT=10 CKDIV8=0: ATtiny15 compatibility mode: internal RC calibrated to 6.4 MHz, 1.6 MHz system clock through the PLL; wake-up from power-down 6 CK, reset delay 14 CK + 4 ms (fast rising power); CKDIV8 programmed: divided by 8, system clock 200 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=10 CKDIV8=0：内部 PLL 时钟 16 MHz（由内部 8 MHz RC 倍频）；掉电唤醒 14 CK + 1K CK + 64 ms，复位延时 4 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=0001 SUT=10 CKDIV8=0: internal PLL clock 16 MHz (multiplied from the internal 8 MHz RC); wake-up from power-down 14 CK + 1K CK + 64 ms, reset delay 4 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=01 CKDIV8=0：ATtiny15 兼容模式：内部 RC 校准到 6.4 MHz，经 PLL 得到 1.6 MHz 系统时钟；掉电唤醒 6 CK，复位延时 14 CK + 64 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 200 kHz</source>
        <translation>CKSEL=0011 SUT=01 CKDIV8=0: ATtiny15 compatibility mode: internal RC calibrated to 6.4 MHz, 1.6 MHz system clock through the PLL; wake-up from power-down 6 CK, reset delay 14 CK + 64 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 200 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=01 CKDIV8=0：内部 PLL 时钟 16 MHz（由内部 8 MHz RC 倍频）；掉电唤醒 14 CK + 16K CK + 4 ms，复位延时 4 ms（适合电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=0001 SUT=01 CKDIV8=0: internal PLL clock 16 MHz (multiplied from the internal 8 MHz RC); wake-up from power-down 14 CK + 16K CK + 4 ms, reset delay 4 ms (fast rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=00 CKDIV8=0：ATtiny15 兼容模式：内部 RC 校准到 6.4 MHz，经 PLL 得到 1.6 MHz 系统时钟；掉电唤醒 6 CK，复位延时 14 CK + 64 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 200 kHz</source>
        <translation>CKSEL=0011 SUT=00 CKDIV8=0: ATtiny15 compatibility mode: internal RC calibrated to 6.4 MHz, 1.6 MHz system clock through the PLL; wake-up from power-down 6 CK, reset delay 14 CK + 64 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 200 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=00 CKDIV8=0：内部 PLL 时钟 16 MHz（由内部 8 MHz RC 倍频）；掉电唤醒 14 CK + 1K CK + 4 ms，复位延时 4 ms（适合开启掉电检测时）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=0001 SUT=00 CKDIV8=0: internal PLL clock 16 MHz (multiplied from the internal 8 MHz RC); wake-up from power-down 14 CK + 1K CK + 4 ms, reset delay 4 ms (brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=11 PLLCK=1：外部晶振/陶瓷谐振器，CKOPT=1 时 3.0–8.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1111 SUT=11 PLLCK=1: external crystal/ceramic resonator, 3.0–8.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 16K CK + 65 ms (crystal, slowly rising power); system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=11 PLLCK=1：外部晶振/陶瓷谐振器，CKOPT=1 时 3.0–8.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1110 SUT=11 PLLCK=1: external crystal/ceramic resonator, 3.0–8.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=11 PLLCK=1：外部晶振/陶瓷谐振器，CKOPT=1 时 0.9–3.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；系统时钟 900 kHz 以上</source>
        <translation>CKSEL=1101 SUT=11 PLLCK=1: external crystal/ceramic resonator, 0.9–3.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 16K CK + 65 ms (crystal, slowly rising power); system clock above 900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=11 PLLCK=1：外部晶振/陶瓷谐振器，CKOPT=1 时 0.9–3.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；系统时钟 900 kHz 以上</source>
        <translation>CKSEL=1100 SUT=11 PLLCK=1: external crystal/ceramic resonator, 0.9–3.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); system clock above 900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=11 PLLCK=1：外部晶振/陶瓷谐振器，CKOPT=1 时 0.4–0.9 MHz（仅限陶瓷谐振器），CKOPT=0 时 1 MHz 以上；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；系统时钟 400 kHz 以上</source>
        <translation>CKSEL=1011 SUT=11 PLLCK=1: external crystal/ceramic resonator, 0.4–0.9 MHz (ceramic resonator only) with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 16K CK + 65 ms (crystal, slowly rising power); system clock above 400 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=11 PLLCK=1：外部晶振/陶瓷谐振器，CKOPT=1 时 0.4–0.9 MHz（仅限陶瓷谐振器），CKOPT=0 时 1 MHz 以上；启动时间 1K CK + 4.1 ms（陶瓷谐振器，电源快速上升）；系统时钟 400 kHz 以上</source>
        <translation>CKSEL=1010 SUT=11 PLLCK=1: external crystal/ceramic resonator, 0.4–0.9 MHz (ceramic resonator only) with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 1K CK + 4.1 ms (ceramic resonator, fast rising power); system clock above 400 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=11 PLLCK=1：外部低频晶振 32.768 kHz（CKOPT=0 时接入内部电容）；SUT 为保留值，请勿使用；系统时钟 32.768 kHz</source>
        <translation>CKSEL=1001 SUT=11 PLLCK=1: external low-frequency crystal 32.768 kHz (internal capacitors with CKOPT=0); SUT reserved, do not use; system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=11 PLLCK=1：外部 RC 振荡器 8.0–12.0 MHz；启动时间 6 CK + 4.1 ms（适合电源快速上升）；系统时钟 8–12 MHz</source>
        <translation>CKSEL=1000 SUT=11 PLLCK=1: external RC oscillator 8.0–12.0 MHz; start-up time 6 CK + 4.1 ms (fast rising power); system clock 8–12 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=11 PLLCK=1：外部 RC 振荡器 3.0–8.0 MHz；启动时间 6 CK + 4.1 ms（适合电源快速上升）；系统时钟 3–8 MHz</source>
        <translation>CKSEL=0111 SUT=11 PLLCK=1: external RC oscillator 3.0–8.0 MHz; start-up time 6 CK + 4.1 ms (fast rising power); system clock 3–8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=11 PLLCK=1：外部 RC 振荡器 0.9–3.0 MHz；启动时间 6 CK + 4.1 ms（适合电源快速上升）；系统时钟 900 kHz–3 MHz</source>
        <translation>CKSEL=0110 SUT=11 PLLCK=1: external RC oscillator 0.9–3.0 MHz; start-up time 6 CK + 4.1 ms (fast rising power); system clock 900 kHz–3 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=11 PLLCK=1：外部 RC 振荡器 0.9 MHz 以下；启动时间 6 CK + 4.1 ms（适合电源快速上升）；系统时钟 900 kHz 以下</source>
        <translation>CKSEL=0101 SUT=11 PLLCK=1: external RC oscillator below 0.9 MHz; start-up time 6 CK + 4.1 ms (fast rising power); system clock below 900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=11 PLLCK=1：内部 RC 振荡器 8 MHz（CKOPT 应为 1）；SUT 为保留值，请勿使用；系统时钟 8 MHz</source>
        <translation>CKSEL=0100 SUT=11 PLLCK=1: internal RC oscillator 8 MHz (CKOPT should be 1); SUT reserved, do not use; system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=11 PLLCK=1：内部 RC 振荡器 4 MHz（CKOPT 应为 1）；SUT 为保留值，请勿使用；系统时钟 4 MHz</source>
        <translation>CKSEL=0011 SUT=11 PLLCK=1: internal RC oscillator 4 MHz (CKOPT should be 1); SUT reserved, do not use; system clock 4 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=11 PLLCK=1：内部 RC 振荡器 2 MHz（CKOPT 应为 1）；SUT 为保留值，请勿使用；系统时钟 2 MHz</source>
        <translation>CKSEL=0010 SUT=11 PLLCK=1: internal RC oscillator 2 MHz (CKOPT should be 1); SUT reserved, do not use; system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=11 PLLCK=1：内部 RC 振荡器 1 MHz（CKOPT 应为 1）；SUT 为保留值，请勿使用；系统时钟 1 MHz</source>
        <translation>CKSEL=0001 SUT=11 PLLCK=1: internal RC oscillator 1 MHz (CKOPT should be 1); SUT reserved, do not use; system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=11 PLLCK=1：外部时钟（从 XTAL1 输入）；SUT 为保留值，请勿使用</source>
        <translation>CKSEL=0000 SUT=11 PLLCK=1: external clock on XTAL1; SUT reserved, do not use</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=10 PLLCK=1：外部晶振/陶瓷谐振器，CKOPT=1 时 3.0–8.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1111 SUT=10 PLLCK=1: external crystal/ceramic resonator, 3.0–8.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 16K CK + 4.1 ms (crystal, fast rising power); system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=10 PLLCK=1：外部晶振/陶瓷谐振器，CKOPT=1 时 3.0–8.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1110 SUT=10 PLLCK=1: external crystal/ceramic resonator, 3.0–8.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=10 PLLCK=1：外部晶振/陶瓷谐振器，CKOPT=1 时 0.9–3.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；系统时钟 900 kHz 以上</source>
        <translation>CKSEL=1101 SUT=10 PLLCK=1: external crystal/ceramic resonator, 0.9–3.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 16K CK + 4.1 ms (crystal, fast rising power); system clock above 900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=10 PLLCK=1：外部晶振/陶瓷谐振器，CKOPT=1 时 0.9–3.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；系统时钟 900 kHz 以上</source>
        <translation>CKSEL=1100 SUT=10 PLLCK=1: external crystal/ceramic resonator, 0.9–3.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); system clock above 900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=10 PLLCK=1：外部晶振/陶瓷谐振器，CKOPT=1 时 0.4–0.9 MHz（仅限陶瓷谐振器），CKOPT=0 时 1 MHz 以上；启动时间 16K CK + 4.1 ms（晶振，电源快速上升）；系统时钟 400 kHz 以上</source>
        <translation>CKSEL=1011 SUT=10 PLLCK=1: external crystal/ceramic resonator, 0.4–0.9 MHz (ceramic resonator only) with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 16K CK + 4.1 ms (crystal, fast rising power); system clock above 400 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=10 PLLCK=1：外部晶振/陶瓷谐振器，CKOPT=1 时 0.4–0.9 MHz（仅限陶瓷谐振器），CKOPT=0 时 1 MHz 以上；启动时间 1K CK，无额外复位延时（陶瓷谐振器，开启掉电检测）；系统时钟 400 kHz 以上</source>
        <translation>CKSEL=1010 SUT=10 PLLCK=1: external crystal/ceramic resonator, 0.4–0.9 MHz (ceramic resonator only) with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 1K CK, no extra reset delay (ceramic resonator, brown-out detection enabled); system clock above 400 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=10 PLLCK=1：外部低频晶振 32.768 kHz（CKOPT=0 时接入内部电容）；启动时间 32K CK + 65 ms（启动时频率即稳定）；系统时钟 32.768 kHz</source>
        <translation>CKSEL=1001 SUT=10 PLLCK=1: external low-frequency crystal 32.768 kHz (internal capacitors with CKOPT=0); start-up time 32K CK + 65 ms (frequency stable at start-up); system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=10 PLLCK=1：外部 RC 振荡器 8.0–12.0 MHz；启动时间 18 CK + 65 ms（适合电源缓慢上升）；系统时钟 8–12 MHz</source>
        <translation>CKSEL=1000 SUT=10 PLLCK=1: external RC oscillator 8.0–12.0 MHz; start-up time 18 CK + 65 ms (slowly rising power); system clock 8–12 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=10 PLLCK=1：外部 RC 振荡器 3.0–8.0 MHz；启动时间 18 CK + 65 ms（适合电源缓慢上升）；系统时钟 3–8 MHz</source>
        <translation>CKSEL=0111 SUT=10 PLLCK=1: external RC oscillator 3.0–8.0 MHz; start-up time 18 CK + 65 ms (slowly rising power); system clock 3–8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=10 PLLCK=1：外部 RC 振荡器 0.9–3.0 MHz；启动时间 18 CK + 65 ms（适合电源缓慢上升）；系统时钟 900 kHz–3 MHz</source>
        <translation>CKSEL=0110 SUT=10 PLLCK=1: external RC oscillator 0.9–3.0 MHz; start-up time 18 CK + 65 ms (slowly rising power); system clock 900 kHz–3 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=10 PLLCK=1：外部 RC 振荡器 0.9 MHz 以下；启动时间 18 CK + 65 ms（适合电源缓慢上升）；系统时钟 900 kHz 以下</source>
        <translation>CKSEL=0101 SUT=10 PLLCK=1: external RC oscillator below 0.9 MHz; start-up time 18 CK + 65 ms (slowly rising power); system clock below 900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=10 PLLCK=1：内部 RC 振荡器 8 MHz（CKOPT 应为 1）；启动时间 6 CK + 65 ms（适合电源缓慢上升）；系统时钟 8 MHz</source>
        <translation>CKSEL=0100 SUT=10 PLLCK=1: internal RC oscillator 8 MHz (CKOPT should be 1); start-up time 6 CK + 65 ms (slowly rising power); system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=10 PLLCK=1：内部 RC 振荡器 4 MHz（CKOPT 应为 1）；启动时间 6 CK + 65 ms（适合电源缓慢上升）；系统时钟 4 MHz</source>
        <translation>CKSEL=0011 SUT=10 PLLCK=1: internal RC oscillator 4 MHz (CKOPT should be 1); start-up time 6 CK + 65 ms (slowly rising power); system clock 4 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=10 PLLCK=1：内部 RC 振荡器 2 MHz（CKOPT 应为 1）；启动时间 6 CK + 65 ms（适合电源缓慢上升）；系统时钟 2 MHz</source>
        <translation>CKSEL=0010 SUT=10 PLLCK=1: internal RC oscillator 2 MHz (CKOPT should be 1); start-up time 6 CK + 65 ms (slowly rising power); system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=10 PLLCK=1：内部 RC 振荡器 1 MHz（CKOPT 应为 1）；启动时间 6 CK + 65 ms（适合电源缓慢上升）；系统时钟 1 MHz</source>
        <translation>CKSEL=0001 SUT=10 PLLCK=1: internal RC oscillator 1 MHz (CKOPT should be 1); start-up time 6 CK + 65 ms (slowly rising power); system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=10 PLLCK=1：外部时钟（从 XTAL1 输入）；启动时间 6 CK + 65 ms（适合电源缓慢上升）</source>
        <translation>CKSEL=0000 SUT=10 PLLCK=1: external clock on XTAL1; start-up time 6 CK + 65 ms (slowly rising power)</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=01 PLLCK=1：外部晶振/陶瓷谐振器，CKOPT=1 时 3.0–8.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1111 SUT=01 PLLCK=1: external crystal/ceramic resonator, 3.0–8.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=01 PLLCK=1：外部晶振/陶瓷谐振器，CKOPT=1 时 3.0–8.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1110 SUT=01 PLLCK=1: external crystal/ceramic resonator, 3.0–8.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=01 PLLCK=1：外部晶振/陶瓷谐振器，CKOPT=1 时 0.9–3.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；系统时钟 900 kHz 以上</source>
        <translation>CKSEL=1101 SUT=01 PLLCK=1: external crystal/ceramic resonator, 0.9–3.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); system clock above 900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=01 PLLCK=1：外部晶振/陶瓷谐振器，CKOPT=1 时 0.9–3.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；系统时钟 900 kHz 以上</source>
        <translation>CKSEL=1100 SUT=01 PLLCK=1: external crystal/ceramic resonator, 0.9–3.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); system clock above 900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=01 PLLCK=1：外部晶振/陶瓷谐振器，CKOPT=1 时 0.4–0.9 MHz（仅限陶瓷谐振器），CKOPT=0 时 1 MHz 以上；启动时间 16K CK，无额外复位延时（晶振，开启掉电检测）；系统时钟 400 kHz 以上</source>
        <translation>CKSEL=1011 SUT=01 PLLCK=1: external crystal/ceramic resonator, 0.4–0.9 MHz (ceramic resonator only) with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 16K CK, no extra reset delay (crystal, brown-out detection enabled); system clock above 400 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=01 PLLCK=1：外部晶振/陶瓷谐振器，CKOPT=1 时 0.4–0.9 MHz（仅限陶瓷谐振器），CKOPT=0 时 1 MHz 以上；启动时间 258 CK + 65 ms（陶瓷谐振器，电源缓慢上升）；系统时钟 400 kHz 以上</source>
        <translation>CKSEL=1010 SUT=01 PLLCK=1: external crystal/ceramic resonator, 0.4–0.9 MHz (ceramic resonator only) with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 258 CK + 65 ms (ceramic resonator, slowly rising power); system clock above 400 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=01 PLLCK=1：外部低频晶振 32.768 kHz（CKOPT=0 时接入内部电容）；启动时间 1K CK + 65 ms（适合电源缓慢上升）；系统时钟 32.768 kHz</source>
        <translation>CKSEL=1001 SUT=01 PLLCK=1: external low-frequency crystal 32.768 kHz (internal capacitors with CKOPT=0); start-up time 1K CK + 65 ms (slowly rising power); system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=01 PLLCK=1：外部 RC 振荡器 8.0–12.0 MHz；启动时间 18 CK + 4.1 ms（适合电源快速上升）；系统时钟 8–12 MHz</source>
        <translation>CKSEL=1000 SUT=01 PLLCK=1: external RC oscillator 8.0–12.0 MHz; start-up time 18 CK + 4.1 ms (fast rising power); system clock 8–12 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=01 PLLCK=1：外部 RC 振荡器 3.0–8.0 MHz；启动时间 18 CK + 4.1 ms（适合电源快速上升）；系统时钟 3–8 MHz</source>
        <translation>CKSEL=0111 SUT=01 PLLCK=1: external RC oscillator 3.0–8.0 MHz; start-up time 18 CK + 4.1 ms (fast rising power); system clock 3–8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=01 PLLCK=1：外部 RC 振荡器 0.9–3.0 MHz；启动时间 18 CK + 4.1 ms（适合电源快速上升）；系统时钟 900 kHz–3 MHz</source>
        <translation>CKSEL=0110 SUT=01 PLLCK=1: external RC oscillator 0.9–3.0 MHz; start-up time 18 CK + 4.1 ms (fast rising power); system clock 900 kHz–3 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=01 PLLCK=1：外部 RC 振荡器 0.9 MHz 以下；启动时间 18 CK + 4.1 ms（适合电源快速上升）；系统时钟 900 kHz 以下</source>
        <translation>CKSEL=0101 SUT=01 PLLCK=1: external RC oscillator below 0.9 MHz; start-up time 18 CK + 4.1 ms (fast rising power); system clock below 900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=01 PLLCK=1：内部 RC 振荡器 8 MHz（CKOPT 应为 1）；启动时间 6 CK + 4.1 ms（适合电源快速上升）；系统时钟 8 MHz</source>
        <translation>CKSEL=0100 SUT=01 PLLCK=1: internal RC oscillator 8 MHz (CKOPT should be 1); start-up time 6 CK + 4.1 ms (fast rising power); system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=01 PLLCK=1：内部 RC 振荡器 4 MHz（CKOPT 应为 1）；启动时间 6 CK + 4.1 ms（适合电源快速上升）；系统时钟 4 MHz</source>
        <translation>CKSEL=0011 SUT=01 PLLCK=1: internal RC oscillator 4 MHz (CKOPT should be 1); start-up time 6 CK + 4.1 ms (fast rising power); system clock 4 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=01 PLLCK=1：内部 RC 振荡器 2 MHz（CKOPT 应为 1）；启动时间 6 CK + 4.1 ms（适合电源快速上升）；系统时钟 2 MHz</source>
        <translation>CKSEL=0010 SUT=01 PLLCK=1: internal RC oscillator 2 MHz (CKOPT should be 1); start-up time 6 CK + 4.1 ms (fast rising power); system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=01 PLLCK=1：内部 RC 振荡器 1 MHz（CKOPT 应为 1）；启动时间 6 CK + 4.1 ms（适合电源快速上升）；系统时钟 1 MHz</source>
        <translation>CKSEL=0001 SUT=01 PLLCK=1: internal RC oscillator 1 MHz (CKOPT should be 1); start-up time 6 CK + 4.1 ms (fast rising power); system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=01 PLLCK=1：外部时钟（从 XTAL1 输入）；启动时间 6 CK + 4.1 ms（适合电源快速上升）</source>
        <translation>CKSEL=0000 SUT=01 PLLCK=1: external clock on XTAL1; start-up time 6 CK + 4.1 ms (fast rising power)</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=00 PLLCK=1：外部晶振/陶瓷谐振器，CKOPT=1 时 3.0–8.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1111 SUT=00 PLLCK=1: external crystal/ceramic resonator, 3.0–8.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=00 PLLCK=1：外部晶振/陶瓷谐振器，CKOPT=1 时 3.0–8.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1110 SUT=00 PLLCK=1: external crystal/ceramic resonator, 3.0–8.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=00 PLLCK=1：外部晶振/陶瓷谐振器，CKOPT=1 时 0.9–3.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；系统时钟 900 kHz 以上</source>
        <translation>CKSEL=1101 SUT=00 PLLCK=1: external crystal/ceramic resonator, 0.9–3.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); system clock above 900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=00 PLLCK=1：外部晶振/陶瓷谐振器，CKOPT=1 时 0.9–3.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；系统时钟 900 kHz 以上</source>
        <translation>CKSEL=1100 SUT=00 PLLCK=1: external crystal/ceramic resonator, 0.9–3.0 MHz with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); system clock above 900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=00 PLLCK=1：外部晶振/陶瓷谐振器，CKOPT=1 时 0.4–0.9 MHz（仅限陶瓷谐振器），CKOPT=0 时 1 MHz 以上；启动时间 1K CK + 65 ms（陶瓷谐振器，电源缓慢上升）；系统时钟 400 kHz 以上</source>
        <translation>CKSEL=1011 SUT=00 PLLCK=1: external crystal/ceramic resonator, 0.4–0.9 MHz (ceramic resonator only) with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 1K CK + 65 ms (ceramic resonator, slowly rising power); system clock above 400 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=00 PLLCK=1：外部晶振/陶瓷谐振器，CKOPT=1 时 0.4–0.9 MHz（仅限陶瓷谐振器），CKOPT=0 时 1 MHz 以上；启动时间 258 CK + 4.1 ms（陶瓷谐振器，电源快速上升）；系统时钟 400 kHz 以上</source>
        <translation>CKSEL=1010 SUT=00 PLLCK=1: external crystal/ceramic resonator, 0.4–0.9 MHz (ceramic resonator only) with CKOPT=1, above 1 MHz with CKOPT=0; start-up time 258 CK + 4.1 ms (ceramic resonator, fast rising power); system clock above 400 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=00 PLLCK=1：外部低频晶振 32.768 kHz（CKOPT=0 时接入内部电容）；启动时间 1K CK + 4.1 ms（适合电源快速上升或开启掉电检测）；系统时钟 32.768 kHz</source>
        <translation>CKSEL=1001 SUT=00 PLLCK=1: external low-frequency crystal 32.768 kHz (internal capacitors with CKOPT=0); start-up time 1K CK + 4.1 ms (fast rising power or brown-out detection enabled); system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=00 PLLCK=1：外部 RC 振荡器 8.0–12.0 MHz；启动时间 18 CK，无额外复位延时（适合开启掉电检测时）；系统时钟 8–12 MHz</source>
        <translation>CKSEL=1000 SUT=00 PLLCK=1: external RC oscillator 8.0–12.0 MHz; start-up time 18 CK, no extra reset delay (brown-out detection enabled); system clock 8–12 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=00 PLLCK=1：外部 RC 振荡器 3.0–8.0 MHz；启动时间 18 CK，无额外复位延时（适合开启掉电检测时）；系统时钟 3–8 MHz</source>
        <translation>CKSEL=0111 SUT=00 PLLCK=1: external RC oscillator 3.0–8.0 MHz; start-up time 18 CK, no extra reset delay (brown-out detection enabled); system clock 3–8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=00 PLLCK=1：外部 RC 振荡器 0.9–3.0 MHz；启动时间 18 CK，无额外复位延时（适合开启掉电检测时）；系统时钟 900 kHz–3 MHz</source>
        <translation>CKSEL=0110 SUT=00 PLLCK=1: external RC oscillator 0.9–3.0 MHz; start-up time 18 CK, no extra reset delay (brown-out detection enabled); system clock 900 kHz–3 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=00 PLLCK=1：外部 RC 振荡器 0.9 MHz 以下；启动时间 18 CK，无额外复位延时（适合开启掉电检测时）；系统时钟 900 kHz 以下</source>
        <translation>CKSEL=0101 SUT=00 PLLCK=1: external RC oscillator below 0.9 MHz; start-up time 18 CK, no extra reset delay (brown-out detection enabled); system clock below 900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=00 PLLCK=1：内部 RC 振荡器 8 MHz（CKOPT 应为 1）；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；系统时钟 8 MHz</source>
        <translation>CKSEL=0100 SUT=00 PLLCK=1: internal RC oscillator 8 MHz (CKOPT should be 1); start-up time 6 CK, no extra reset delay (brown-out detection enabled); system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=00 PLLCK=1：内部 RC 振荡器 4 MHz（CKOPT 应为 1）；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；系统时钟 4 MHz</source>
        <translation>CKSEL=0011 SUT=00 PLLCK=1: internal RC oscillator 4 MHz (CKOPT should be 1); start-up time 6 CK, no extra reset delay (brown-out detection enabled); system clock 4 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=00 PLLCK=1：内部 RC 振荡器 2 MHz（CKOPT 应为 1）；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；系统时钟 2 MHz</source>
        <translation>CKSEL=0010 SUT=00 PLLCK=1: internal RC oscillator 2 MHz (CKOPT should be 1); start-up time 6 CK, no extra reset delay (brown-out detection enabled); system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=00 PLLCK=1：内部 RC 振荡器 1 MHz（CKOPT 应为 1）；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；系统时钟 1 MHz</source>
        <translation>CKSEL=0001 SUT=00 PLLCK=1: internal RC oscillator 1 MHz (CKOPT should be 1); start-up time 6 CK, no extra reset delay (brown-out detection enabled); system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=00 PLLCK=1：外部时钟（从 XTAL1 输入）；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）</source>
        <translation>CKSEL=0000 SUT=00 PLLCK=1: external clock on XTAL1; start-up time 6 CK, no extra reset delay (brown-out detection enabled)</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=11 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1111 SUT=11 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=11 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1110 SUT=11 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=11 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1101 SUT=11 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=11 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1100 SUT=11 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=11 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1011 SUT=11 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=11 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1010 SUT=11 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=11 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1001 SUT=11 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=11 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1000 SUT=11 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=11 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0111 SUT=11 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=11 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0110 SUT=11 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=11 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0101 SUT=11 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=11 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0100 SUT=11 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=11 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0011 SUT=11 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=11 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0010 SUT=11 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=11 PLLCK=0：内部 PLL 时钟 16 MHz（由内部 RC 倍频）；启动时间 16K CK + 64 ms（适合电源缓慢上升）；系统时钟 16 MHz</source>
        <translation>CKSEL=0001 SUT=11 PLLCK=0: internal PLL clock 16 MHz (multiplied from the internal RC); start-up time 16K CK + 64 ms (slowly rising power); system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=11 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0000 SUT=11 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=10 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1111 SUT=10 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=10 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1110 SUT=10 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=10 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1101 SUT=10 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=10 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1100 SUT=10 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=10 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1011 SUT=10 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=10 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1010 SUT=10 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=10 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1001 SUT=10 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=10 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1000 SUT=10 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=10 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0111 SUT=10 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=10 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0110 SUT=10 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=10 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0101 SUT=10 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=10 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0100 SUT=10 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=10 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0011 SUT=10 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=10 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0010 SUT=10 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=10 PLLCK=0：内部 PLL 时钟 16 MHz（由内部 RC 倍频）；启动时间 1K CK + 64 ms（适合电源缓慢上升）；系统时钟 16 MHz</source>
        <translation>CKSEL=0001 SUT=10 PLLCK=0: internal PLL clock 16 MHz (multiplied from the internal RC); start-up time 1K CK + 64 ms (slowly rising power); system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=10 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0000 SUT=10 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=01 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1111 SUT=01 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=01 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1110 SUT=01 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=01 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1101 SUT=01 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=01 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1100 SUT=01 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=01 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1011 SUT=01 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=01 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1010 SUT=01 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=01 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1001 SUT=01 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=01 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1000 SUT=01 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=01 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0111 SUT=01 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=01 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0110 SUT=01 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=01 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0101 SUT=01 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=01 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0100 SUT=01 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=01 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0011 SUT=01 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=01 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0010 SUT=01 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=01 PLLCK=0：内部 PLL 时钟 16 MHz（由内部 RC 倍频）；启动时间 1K CK + 4 ms（适合电源快速上升）；系统时钟 16 MHz</source>
        <translation>CKSEL=0001 SUT=01 PLLCK=0: internal PLL clock 16 MHz (multiplied from the internal RC); start-up time 1K CK + 4 ms (fast rising power); system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=01 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0000 SUT=01 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=00 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1111 SUT=00 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=00 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1110 SUT=00 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=00 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1101 SUT=00 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=00 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1100 SUT=00 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=00 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1011 SUT=00 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=00 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1010 SUT=00 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=00 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1001 SUT=00 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=00 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=1000 SUT=00 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=00 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0111 SUT=00 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=00 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0110 SUT=00 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=00 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0101 SUT=00 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=00 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0100 SUT=00 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=00 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0011 SUT=00 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=00 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0010 SUT=00 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=00 PLLCK=0：内部 PLL 时钟 16 MHz（由内部 RC 倍频）；启动时间 1K CK，无额外复位延时（适合开启掉电检测时）；系统时钟 16 MHz</source>
        <translation>CKSEL=0001 SUT=00 PLLCK=0: internal PLL clock 16 MHz (multiplied from the internal RC); start-up time 1K CK, no extra reset delay (brown-out detection enabled); system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=00 PLLCK=0：保留值（数据手册未定义此时钟源），请勿使用</source>
        <translation>CKSEL=0000 SUT=00 PLLCK=0: reserved (no clock source in the datasheet), do not use</translation>
    </message>
    <message>
        <source>CKOPT=1（未编程）：不接入内部负载电容</source>
        <translation>CKOPT=1 (unprogrammed): no internal load capacitors</translation>
    </message>
    <message>
        <source>CKOPT=0（已编程）：在 XTAL1、XTAL2 上接入内部负载电容</source>
        <translation>CKOPT=0 (programmed): internal load capacitors on XTAL1, XTAL2</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=10 CKDIV8=1：外部低频晶振 32.768 kHz；启动时间 32K CK + 64 ms（启动时频率即稳定）；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0100 SUT=10 CKDIV8=1: external low-frequency crystal 32.768 kHz; start-up time 32K CK + 64 ms (frequency stable at start-up); CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=10 CKDIV8=1：内部 RC 振荡器 8 MHz；启动时间 6 CK + 64 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 8 MHz</source>
        <translation>CKSEL=0010 SUT=10 CKDIV8=1: internal RC oscillator 8 MHz; start-up time 6 CK + 64 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=10 CKDIV8=1：外部时钟（从 CLKI 输入）；启动时间 6 CK + 64 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0000 SUT=10 CKDIV8=1: external clock on CLKI; start-up time 6 CK + 64 ms (slowly rising power); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=01 CKDIV8=1：外部低频晶振 32.768 kHz；启动时间 1K CK + 64 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0100 SUT=01 CKDIV8=1: external low-frequency crystal 32.768 kHz; start-up time 1K CK + 64 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=01 CKDIV8=1：内部 RC 振荡器 8 MHz；启动时间 6 CK + 4 ms（适合电源快速上升）；CKDIV8 未编程：不分频，系统时钟 8 MHz</source>
        <translation>CKSEL=0010 SUT=01 CKDIV8=1: internal RC oscillator 8 MHz; start-up time 6 CK + 4 ms (fast rising power); CKDIV8 unprogrammed: not divided, system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=01 CKDIV8=1：外部时钟（从 CLKI 输入）；启动时间 6 CK + 4 ms（适合电源快速上升）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0000 SUT=01 CKDIV8=1: external clock on CLKI; start-up time 6 CK + 4 ms (fast rising power); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=00 CKDIV8=1：外部低频晶振 32.768 kHz；启动时间 1K CK + 4 ms（适合电源快速上升或开启掉电检测）；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0100 SUT=00 CKDIV8=1: external low-frequency crystal 32.768 kHz; start-up time 1K CK + 4 ms (fast rising power or brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=10 CKDIV8=0：外部低频晶振 32.768 kHz；启动时间 32K CK + 64 ms（启动时频率即稳定）；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0100 SUT=10 CKDIV8=0: external low-frequency crystal 32.768 kHz; start-up time 32K CK + 64 ms (frequency stable at start-up); CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=10 CKDIV8=0：内部 RC 振荡器 8 MHz；启动时间 6 CK + 64 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 1 MHz</source>
        <translation>CKSEL=0010 SUT=10 CKDIV8=0: internal RC oscillator 8 MHz; start-up time 6 CK + 64 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=10 CKDIV8=0：外部时钟（从 CLKI 输入）；启动时间 6 CK + 64 ms（适合电源缓慢上升）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0000 SUT=10 CKDIV8=0: external clock on CLKI; start-up time 6 CK + 64 ms (slowly rising power); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=01 CKDIV8=0：外部低频晶振 32.768 kHz；启动时间 1K CK + 64 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0100 SUT=01 CKDIV8=0: external low-frequency crystal 32.768 kHz; start-up time 1K CK + 64 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=01 CKDIV8=0：内部 RC 振荡器 8 MHz；启动时间 6 CK + 4 ms（适合电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 1 MHz</source>
        <translation>CKSEL=0010 SUT=01 CKDIV8=0: internal RC oscillator 8 MHz; start-up time 6 CK + 4 ms (fast rising power); CKDIV8 programmed: divided by 8, system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=01 CKDIV8=0：外部时钟（从 CLKI 输入）；启动时间 6 CK + 4 ms（适合电源快速上升）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0000 SUT=01 CKDIV8=0: external clock on CLKI; start-up time 6 CK + 4 ms (fast rising power); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=00 CKDIV8=0：外部低频晶振 32.768 kHz；启动时间 1K CK + 4 ms（适合电源快速上升或开启掉电检测）；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0100 SUT=00 CKDIV8=0: external low-frequency crystal 32.768 kHz; start-up time 1K CK + 4 ms (fast rising power or brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=001：掉电检测电平 1.9 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=001: brown-out detection level 1.9 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=000：掉电检测电平 2.0 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=000: brown-out detection level 2.0 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=11 CKDIV8=1：内部 128 kHz 振荡器；SUT 为保留值，请勿使用；CKDIV8 未编程：不分频，系统时钟 128 kHz</source>
        <translation>CKSEL=1111 SUT=11 CKDIV8=1: internal 128 kHz oscillator; SUT reserved, do not use; CKDIV8 unprogrammed: not divided, system clock 128 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=11 CKDIV8=1：内部 RC 振荡器 8 MHz；SUT 为保留值，请勿使用；CKDIV8 未编程：不分频，系统时钟 8 MHz</source>
        <translation>CKSEL=1110 SUT=11 CKDIV8=1: internal RC oscillator 8 MHz; SUT reserved, do not use; CKDIV8 unprogrammed: not divided, system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=11 CKDIV8=1：外部时钟（从 CLKI 输入）；SUT 为保留值，请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1100 SUT=11 CKDIV8=1: external clock on CLKI; SUT reserved, do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=11 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0010 SUT=11 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=11 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0000 SUT=11 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=10 CKDIV8=1：内部 128 kHz 振荡器；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 128 kHz</source>
        <translation>CKSEL=1111 SUT=10 CKDIV8=1: internal 128 kHz oscillator; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 128 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=10 CKDIV8=1：内部 RC 振荡器 8 MHz；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 8 MHz</source>
        <translation>CKSEL=1110 SUT=10 CKDIV8=1: internal RC oscillator 8 MHz; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=10 CKDIV8=1：外部时钟（从 CLKI 输入）；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1100 SUT=10 CKDIV8=1: external clock on CLKI; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=10 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0010 SUT=10 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=10 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0000 SUT=10 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=01 CKDIV8=1：内部 128 kHz 振荡器；启动时间 6 CK + 4.1 ms（适合电源快速上升）；CKDIV8 未编程：不分频，系统时钟 128 kHz</source>
        <translation>CKSEL=1111 SUT=01 CKDIV8=1: internal 128 kHz oscillator; start-up time 6 CK + 4.1 ms (fast rising power); CKDIV8 unprogrammed: not divided, system clock 128 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=01 CKDIV8=1：内部 RC 振荡器 8 MHz；启动时间 6 CK + 4.1 ms（适合电源快速上升）；CKDIV8 未编程：不分频，系统时钟 8 MHz</source>
        <translation>CKSEL=1110 SUT=01 CKDIV8=1: internal RC oscillator 8 MHz; start-up time 6 CK + 4.1 ms (fast rising power); CKDIV8 unprogrammed: not divided, system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=01 CKDIV8=1：外部时钟（从 CLKI 输入）；启动时间 6 CK + 4.1 ms（适合电源快速上升）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1100 SUT=01 CKDIV8=1: external clock on CLKI; start-up time 6 CK + 4.1 ms (fast rising power); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=01 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0010 SUT=01 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=01 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0000 SUT=01 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=00 CKDIV8=1：内部 128 kHz 振荡器；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频，系统时钟 128 kHz</source>
        <translation>CKSEL=1111 SUT=00 CKDIV8=1: internal 128 kHz oscillator; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 128 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=00 CKDIV8=1：内部 RC 振荡器 8 MHz；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频，系统时钟 8 MHz</source>
        <translation>CKSEL=1110 SUT=00 CKDIV8=1: internal RC oscillator 8 MHz; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=00 CKDIV8=1：外部时钟（从 CLKI 输入）；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1100 SUT=00 CKDIV8=1: external clock on CLKI; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=00 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0010 SUT=00 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=00 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0000 SUT=00 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=11 CKDIV8=0：内部 128 kHz 振荡器；SUT 为保留值，请勿使用；CKDIV8 已编程：8 分频，系统时钟 16 kHz</source>
        <translation>CKSEL=1111 SUT=11 CKDIV8=0: internal 128 kHz oscillator; SUT reserved, do not use; CKDIV8 programmed: divided by 8, system clock 16 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=11 CKDIV8=0：内部 RC 振荡器 8 MHz；SUT 为保留值，请勿使用；CKDIV8 已编程：8 分频，系统时钟 1 MHz</source>
        <translation>CKSEL=1110 SUT=11 CKDIV8=0: internal RC oscillator 8 MHz; SUT reserved, do not use; CKDIV8 programmed: divided by 8, system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=11 CKDIV8=0：外部时钟（从 CLKI 输入）；SUT 为保留值，请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1100 SUT=11 CKDIV8=0: external clock on CLKI; SUT reserved, do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=11 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0010 SUT=11 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=11 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0000 SUT=11 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=10 CKDIV8=0：内部 128 kHz 振荡器；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 16 kHz</source>
        <translation>CKSEL=1111 SUT=10 CKDIV8=0: internal 128 kHz oscillator; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 16 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=10 CKDIV8=0：内部 RC 振荡器 8 MHz；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 1 MHz</source>
        <translation>CKSEL=1110 SUT=10 CKDIV8=0: internal RC oscillator 8 MHz; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=10 CKDIV8=0：外部时钟（从 CLKI 输入）；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1100 SUT=10 CKDIV8=0: external clock on CLKI; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=10 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0010 SUT=10 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=10 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0000 SUT=10 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=01 CKDIV8=0：内部 128 kHz 振荡器；启动时间 6 CK + 4.1 ms（适合电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 16 kHz</source>
        <translation>CKSEL=1111 SUT=01 CKDIV8=0: internal 128 kHz oscillator; start-up time 6 CK + 4.1 ms (fast rising power); CKDIV8 programmed: divided by 8, system clock 16 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=01 CKDIV8=0：内部 RC 振荡器 8 MHz；启动时间 6 CK + 4.1 ms（适合电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 1 MHz</source>
        <translation>CKSEL=1110 SUT=01 CKDIV8=0: internal RC oscillator 8 MHz; start-up time 6 CK + 4.1 ms (fast rising power); CKDIV8 programmed: divided by 8, system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=01 CKDIV8=0：外部时钟（从 CLKI 输入）；启动时间 6 CK + 4.1 ms（适合电源快速上升）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1100 SUT=01 CKDIV8=0: external clock on CLKI; start-up time 6 CK + 4.1 ms (fast rising power); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=01 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0010 SUT=01 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=01 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0000 SUT=01 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=00 CKDIV8=0：内部 128 kHz 振荡器；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：8 分频，系统时钟 16 kHz</source>
        <translation>CKSEL=1111 SUT=00 CKDIV8=0: internal 128 kHz oscillator; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 16 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=00 CKDIV8=0：内部 RC 振荡器 8 MHz；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：8 分频，系统时钟 1 MHz</source>
        <translation>CKSEL=1110 SUT=00 CKDIV8=0: internal RC oscillator 8 MHz; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=00 CKDIV8=0：外部时钟（从 CLKI 输入）；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1100 SUT=00 CKDIV8=0: external clock on CLKI; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=00 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0010 SUT=00 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=00 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0000 SUT=00 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=11 CKDIV8=1：内部 PLL 时钟 16 MHz（由内部 8 MHz RC 倍频，PLL 输出 64 MHz 的 1/4）；启动时间 16K CK + 68 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=0001 SUT=11 CKDIV8=1: internal PLL clock 16 MHz (multiplied from the internal 8 MHz RC, 1/4 of the 64 MHz PLL output); start-up time 16K CK + 68 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=10 CKDIV8=1：内部 PLL 时钟 16 MHz（由内部 8 MHz RC 倍频，PLL 输出 64 MHz 的 1/4）；启动时间 1K CK + 68 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=0001 SUT=10 CKDIV8=1: internal PLL clock 16 MHz (multiplied from the internal 8 MHz RC, 1/4 of the 64 MHz PLL output); start-up time 1K CK + 68 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=01 CKDIV8=1：内部 PLL 时钟 16 MHz（由内部 8 MHz RC 倍频，PLL 输出 64 MHz 的 1/4）；启动时间 16K CK + 8 ms（适合电源快速上升）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=0001 SUT=01 CKDIV8=1: internal PLL clock 16 MHz (multiplied from the internal 8 MHz RC, 1/4 of the 64 MHz PLL output); start-up time 16K CK + 8 ms (fast rising power); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=00 CKDIV8=1：内部 PLL 时钟 16 MHz（由内部 8 MHz RC 倍频，PLL 输出 64 MHz 的 1/4）；启动时间 1K CK + 8 ms（适合开启掉电检测时）；CKDIV8 未编程：不分频，系统时钟 16 MHz</source>
        <translation>CKSEL=0001 SUT=00 CKDIV8=1: internal PLL clock 16 MHz (multiplied from the internal 8 MHz RC, 1/4 of the 64 MHz PLL output); start-up time 1K CK + 8 ms (brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 16 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=11 CKDIV8=0：内部 PLL 时钟 16 MHz（由内部 8 MHz RC 倍频，PLL 输出 64 MHz 的 1/4）；启动时间 16K CK + 68 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=0001 SUT=11 CKDIV8=0: internal PLL clock 16 MHz (multiplied from the internal 8 MHz RC, 1/4 of the 64 MHz PLL output); start-up time 16K CK + 68 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=10 CKDIV8=0：内部 PLL 时钟 16 MHz（由内部 8 MHz RC 倍频，PLL 输出 64 MHz 的 1/4）；启动时间 1K CK + 68 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=0001 SUT=10 CKDIV8=0: internal PLL clock 16 MHz (multiplied from the internal 8 MHz RC, 1/4 of the 64 MHz PLL output); start-up time 1K CK + 68 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=01 CKDIV8=0：内部 PLL 时钟 16 MHz（由内部 8 MHz RC 倍频，PLL 输出 64 MHz 的 1/4）；启动时间 16K CK + 8 ms（适合电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=0001 SUT=01 CKDIV8=0: internal PLL clock 16 MHz (multiplied from the internal 8 MHz RC, 1/4 of the 64 MHz PLL output); start-up time 16K CK + 8 ms (fast rising power); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=00 CKDIV8=0：内部 PLL 时钟 16 MHz（由内部 8 MHz RC 倍频，PLL 输出 64 MHz 的 1/4）；启动时间 1K CK + 8 ms（适合开启掉电检测时）；CKDIV8 已编程：8 分频，系统时钟 2 MHz</source>
        <translation>CKSEL=0001 SUT=00 CKDIV8=0: internal PLL clock 16 MHz (multiplied from the internal 8 MHz RC, 1/4 of the 64 MHz PLL output); start-up time 1K CK + 8 ms (brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 2 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=1 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1111 SUT=1 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=1 CKDIV8=1：外部陶瓷谐振器 8.0 MHz 以上；掉电唤醒 1K CK，复位延时 16 CK + 16 ms；CKDIV8 未编程：不分频，系统时钟 8 MHz 以上</source>
        <translation>CKSEL=1110 SUT=1 CKDIV8=1: external ceramic resonator above 8.0 MHz; wake-up from power-down 1K CK, reset delay 16 CK + 16 ms; CKDIV8 unprogrammed: not divided, system clock above 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=1 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1101 SUT=1 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=1 CKDIV8=1：外部陶瓷谐振器 3.0–8.0 MHz；掉电唤醒 1K CK，复位延时 16 CK + 16 ms；CKDIV8 未编程：不分频，系统时钟 3–8 MHz</source>
        <translation>CKSEL=1100 SUT=1 CKDIV8=1: external ceramic resonator 3.0–8.0 MHz; wake-up from power-down 1K CK, reset delay 16 CK + 16 ms; CKDIV8 unprogrammed: not divided, system clock 3–8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=1 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1011 SUT=1 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=1 CKDIV8=1：外部陶瓷谐振器 0.9–3.0 MHz；掉电唤醒 1K CK，复位延时 16 CK + 16 ms；CKDIV8 未编程：不分频，系统时钟 900 kHz–3 MHz</source>
        <translation>CKSEL=1010 SUT=1 CKDIV8=1: external ceramic resonator 0.9–3.0 MHz; wake-up from power-down 1K CK, reset delay 16 CK + 16 ms; CKDIV8 unprogrammed: not divided, system clock 900 kHz–3 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=1 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=1001 SUT=1 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=1 CKDIV8=1：外部陶瓷谐振器 0.4–0.9 MHz；掉电唤醒 1K CK，复位延时 16 CK + 16 ms；CKDIV8 未编程：不分频，系统时钟 400–900 kHz</source>
        <translation>CKSEL=1000 SUT=1 CKDIV8=1: external ceramic resonator 0.4–0.9 MHz; wake-up from power-down 1K CK, reset delay 16 CK + 16 ms; CKDIV8 unprogrammed: not divided, system clock 400–900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=1 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0111 SUT=1 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=1 CKDIV8=1：外部低频晶振 32.768 kHz；掉电唤醒 32K CK，复位延时 16 CK + 16 ms；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0110 SUT=1 CKDIV8=1: external low-frequency crystal 32.768 kHz; wake-up from power-down 32K CK, reset delay 16 CK + 16 ms; CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=1 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0101 SUT=1 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=1 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0100 SUT=1 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=1 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0011 SUT=1 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=1 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0010 SUT=1 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=1 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0001 SUT=1 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=1 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0000 SUT=1 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=0 CKDIV8=1：外部晶振 8.0 MHz 以上；掉电唤醒 16K CK，复位延时 16 CK + 16 ms；CKDIV8 未编程：不分频，系统时钟 8 MHz 以上</source>
        <translation>CKSEL=1111 SUT=0 CKDIV8=1: external crystal above 8.0 MHz; wake-up from power-down 16K CK, reset delay 16 CK + 16 ms; CKDIV8 unprogrammed: not divided, system clock above 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=0 CKDIV8=1：外部陶瓷谐振器 8.0 MHz 以上；掉电唤醒 258 CK，复位延时 16 CK + 16 ms；CKDIV8 未编程：不分频，系统时钟 8 MHz 以上</source>
        <translation>CKSEL=1110 SUT=0 CKDIV8=1: external ceramic resonator above 8.0 MHz; wake-up from power-down 258 CK, reset delay 16 CK + 16 ms; CKDIV8 unprogrammed: not divided, system clock above 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=0 CKDIV8=1：外部晶振 3.0–8.0 MHz；掉电唤醒 16K CK，复位延时 16 CK + 16 ms；CKDIV8 未编程：不分频，系统时钟 3–8 MHz</source>
        <translation>CKSEL=1101 SUT=0 CKDIV8=1: external crystal 3.0–8.0 MHz; wake-up from power-down 16K CK, reset delay 16 CK + 16 ms; CKDIV8 unprogrammed: not divided, system clock 3–8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=0 CKDIV8=1：外部陶瓷谐振器 3.0–8.0 MHz；掉电唤醒 258 CK，复位延时 16 CK + 16 ms；CKDIV8 未编程：不分频，系统时钟 3–8 MHz</source>
        <translation>CKSEL=1100 SUT=0 CKDIV8=1: external ceramic resonator 3.0–8.0 MHz; wake-up from power-down 258 CK, reset delay 16 CK + 16 ms; CKDIV8 unprogrammed: not divided, system clock 3–8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=0 CKDIV8=1：外部晶振 0.9–3.0 MHz；掉电唤醒 16K CK，复位延时 16 CK + 16 ms；CKDIV8 未编程：不分频，系统时钟 900 kHz–3 MHz</source>
        <translation>CKSEL=1011 SUT=0 CKDIV8=1: external crystal 0.9–3.0 MHz; wake-up from power-down 16K CK, reset delay 16 CK + 16 ms; CKDIV8 unprogrammed: not divided, system clock 900 kHz–3 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=0 CKDIV8=1：外部陶瓷谐振器 0.9–3.0 MHz；掉电唤醒 258 CK，复位延时 16 CK + 16 ms；CKDIV8 未编程：不分频，系统时钟 900 kHz–3 MHz</source>
        <translation>CKSEL=1010 SUT=0 CKDIV8=1: external ceramic resonator 0.9–3.0 MHz; wake-up from power-down 258 CK, reset delay 16 CK + 16 ms; CKDIV8 unprogrammed: not divided, system clock 900 kHz–3 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=0 CKDIV8=1：外部晶振 0.4–0.9 MHz；掉电唤醒 16K CK，复位延时 16 CK + 16 ms；CKDIV8 未编程：不分频，系统时钟 400–900 kHz</source>
        <translation>CKSEL=1001 SUT=0 CKDIV8=1: external crystal 0.4–0.9 MHz; wake-up from power-down 16K CK, reset delay 16 CK + 16 ms; CKDIV8 unprogrammed: not divided, system clock 400–900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=0 CKDIV8=1：外部陶瓷谐振器 0.4–0.9 MHz；掉电唤醒 258 CK，复位延时 16 CK + 16 ms；CKDIV8 未编程：不分频，系统时钟 400–900 kHz</source>
        <translation>CKSEL=1000 SUT=0 CKDIV8=1: external ceramic resonator 0.4–0.9 MHz; wake-up from power-down 258 CK, reset delay 16 CK + 16 ms; CKDIV8 unprogrammed: not divided, system clock 400–900 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=0 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0111 SUT=0 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=0 CKDIV8=1：外部低频晶振 32.768 kHz；掉电唤醒 1K CK，复位延时 16 CK + 16 ms；CKDIV8 未编程：不分频，系统时钟 32.768 kHz</source>
        <translation>CKSEL=0110 SUT=0 CKDIV8=1: external low-frequency crystal 32.768 kHz; wake-up from power-down 1K CK, reset delay 16 CK + 16 ms; CKDIV8 unprogrammed: not divided, system clock 32.768 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=0 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0101 SUT=0 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=0 CKDIV8=1：内部超低功耗振荡器（频率由扩展字节的 ULPOSCSEL 选择，32–512 kHz）；掉电唤醒 6 CK，复位延时 16 CK + 16 ms；CKDIV8 未编程：不分频，系统时钟 32–512 kHz</source>
        <translation>CKSEL=0100 SUT=0 CKDIV8=1: internal ultra-low-power oscillator (frequency set by ULPOSCSEL in the extended byte, 32–512 kHz); wake-up from power-down 6 CK, reset delay 16 CK + 16 ms; CKDIV8 unprogrammed: not divided, system clock 32–512 kHz</translation>
    </message>
    <message>
        <source>系统时钟最低只有 32 kHz（视实际频率而定），编程时 ISP 时钟要放慢：ISP 时钟须低于 8 kHz（系统时钟的 1/4）。</source>
        <translation>The system clock is as low as 32 kHz (depending on the actual frequency); when programming, the ISP clock must be below 8 kHz (a quarter of the system clock).</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=0 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0011 SUT=0 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=0 CKDIV8=1：内部 RC 振荡器 8 MHz；掉电唤醒 6 CK，复位延时 16 CK + 16 ms；CKDIV8 未编程：不分频，系统时钟 8 MHz</source>
        <translation>CKSEL=0010 SUT=0 CKDIV8=1: internal RC oscillator 8 MHz; wake-up from power-down 6 CK, reset delay 16 CK + 16 ms; CKDIV8 unprogrammed: not divided, system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=0 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0001 SUT=0 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=0 CKDIV8=1：外部时钟（从 CLKI 输入）；掉电唤醒 6 CK，复位延时 16 CK + 16 ms；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0000 SUT=0 CKDIV8=1: external clock on CLKI; wake-up from power-down 6 CK, reset delay 16 CK + 16 ms; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=1 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1111 SUT=1 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=1 CKDIV8=0：外部陶瓷谐振器 8.0 MHz 以上；掉电唤醒 1K CK，复位延时 16 CK + 16 ms；CKDIV8 已编程：8 分频，系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1110 SUT=1 CKDIV8=0: external ceramic resonator above 8.0 MHz; wake-up from power-down 1K CK, reset delay 16 CK + 16 ms; CKDIV8 programmed: divided by 8, system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=1 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1101 SUT=1 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=1 CKDIV8=0：外部陶瓷谐振器 3.0–8.0 MHz；掉电唤醒 1K CK，复位延时 16 CK + 16 ms；CKDIV8 已编程：8 分频，系统时钟 375 kHz–1 MHz</source>
        <translation>CKSEL=1100 SUT=1 CKDIV8=0: external ceramic resonator 3.0–8.0 MHz; wake-up from power-down 1K CK, reset delay 16 CK + 16 ms; CKDIV8 programmed: divided by 8, system clock 375 kHz–1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=1 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1011 SUT=1 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=1 CKDIV8=0：外部陶瓷谐振器 0.9–3.0 MHz；掉电唤醒 1K CK，复位延时 16 CK + 16 ms；CKDIV8 已编程：8 分频，系统时钟 112.5–375 kHz</source>
        <translation>CKSEL=1010 SUT=1 CKDIV8=0: external ceramic resonator 0.9–3.0 MHz; wake-up from power-down 1K CK, reset delay 16 CK + 16 ms; CKDIV8 programmed: divided by 8, system clock 112.5–375 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=1 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=1001 SUT=1 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=1 CKDIV8=0：外部陶瓷谐振器 0.4–0.9 MHz；掉电唤醒 1K CK，复位延时 16 CK + 16 ms；CKDIV8 已编程：8 分频，系统时钟 50–112.5 kHz</source>
        <translation>CKSEL=1000 SUT=1 CKDIV8=0: external ceramic resonator 0.4–0.9 MHz; wake-up from power-down 1K CK, reset delay 16 CK + 16 ms; CKDIV8 programmed: divided by 8, system clock 50–112.5 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=1 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0111 SUT=1 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=1 CKDIV8=0：外部低频晶振 32.768 kHz；掉电唤醒 32K CK，复位延时 16 CK + 16 ms；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0110 SUT=1 CKDIV8=0: external low-frequency crystal 32.768 kHz; wake-up from power-down 32K CK, reset delay 16 CK + 16 ms; CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=1 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0101 SUT=1 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=1 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0100 SUT=1 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=1 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0011 SUT=1 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=1 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0010 SUT=1 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=1 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0001 SUT=1 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=1 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0000 SUT=1 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=1111 SUT=0 CKDIV8=0：外部晶振 8.0 MHz 以上；掉电唤醒 16K CK，复位延时 16 CK + 16 ms；CKDIV8 已编程：8 分频，系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1111 SUT=0 CKDIV8=0: external crystal above 8.0 MHz; wake-up from power-down 16K CK, reset delay 16 CK + 16 ms; CKDIV8 programmed: divided by 8, system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1110 SUT=0 CKDIV8=0：外部陶瓷谐振器 8.0 MHz 以上；掉电唤醒 258 CK，复位延时 16 CK + 16 ms；CKDIV8 已编程：8 分频，系统时钟 1 MHz 以上</source>
        <translation>CKSEL=1110 SUT=0 CKDIV8=0: external ceramic resonator above 8.0 MHz; wake-up from power-down 258 CK, reset delay 16 CK + 16 ms; CKDIV8 programmed: divided by 8, system clock above 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1101 SUT=0 CKDIV8=0：外部晶振 3.0–8.0 MHz；掉电唤醒 16K CK，复位延时 16 CK + 16 ms；CKDIV8 已编程：8 分频，系统时钟 375 kHz–1 MHz</source>
        <translation>CKSEL=1101 SUT=0 CKDIV8=0: external crystal 3.0–8.0 MHz; wake-up from power-down 16K CK, reset delay 16 CK + 16 ms; CKDIV8 programmed: divided by 8, system clock 375 kHz–1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1100 SUT=0 CKDIV8=0：外部陶瓷谐振器 3.0–8.0 MHz；掉电唤醒 258 CK，复位延时 16 CK + 16 ms；CKDIV8 已编程：8 分频，系统时钟 375 kHz–1 MHz</source>
        <translation>CKSEL=1100 SUT=0 CKDIV8=0: external ceramic resonator 3.0–8.0 MHz; wake-up from power-down 258 CK, reset delay 16 CK + 16 ms; CKDIV8 programmed: divided by 8, system clock 375 kHz–1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=1011 SUT=0 CKDIV8=0：外部晶振 0.9–3.0 MHz；掉电唤醒 16K CK，复位延时 16 CK + 16 ms；CKDIV8 已编程：8 分频，系统时钟 112.5–375 kHz</source>
        <translation>CKSEL=1011 SUT=0 CKDIV8=0: external crystal 0.9–3.0 MHz; wake-up from power-down 16K CK, reset delay 16 CK + 16 ms; CKDIV8 programmed: divided by 8, system clock 112.5–375 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1010 SUT=0 CKDIV8=0：外部陶瓷谐振器 0.9–3.0 MHz；掉电唤醒 258 CK，复位延时 16 CK + 16 ms；CKDIV8 已编程：8 分频，系统时钟 112.5–375 kHz</source>
        <translation>CKSEL=1010 SUT=0 CKDIV8=0: external ceramic resonator 0.9–3.0 MHz; wake-up from power-down 258 CK, reset delay 16 CK + 16 ms; CKDIV8 programmed: divided by 8, system clock 112.5–375 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1001 SUT=0 CKDIV8=0：外部晶振 0.4–0.9 MHz；掉电唤醒 16K CK，复位延时 16 CK + 16 ms；CKDIV8 已编程：8 分频，系统时钟 50–112.5 kHz</source>
        <translation>CKSEL=1001 SUT=0 CKDIV8=0: external crystal 0.4–0.9 MHz; wake-up from power-down 16K CK, reset delay 16 CK + 16 ms; CKDIV8 programmed: divided by 8, system clock 50–112.5 kHz</translation>
    </message>
    <message>
        <source>CKSEL=1000 SUT=0 CKDIV8=0：外部陶瓷谐振器 0.4–0.9 MHz；掉电唤醒 258 CK，复位延时 16 CK + 16 ms；CKDIV8 已编程：8 分频，系统时钟 50–112.5 kHz</source>
        <translation>CKSEL=1000 SUT=0 CKDIV8=0: external ceramic resonator 0.4–0.9 MHz; wake-up from power-down 258 CK, reset delay 16 CK + 16 ms; CKDIV8 programmed: divided by 8, system clock 50–112.5 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0111 SUT=0 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0111 SUT=0 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=0 CKDIV8=0：外部低频晶振 32.768 kHz；掉电唤醒 1K CK，复位延时 16 CK + 16 ms；CKDIV8 已编程：8 分频，系统时钟 4.096 kHz</source>
        <translation>CKSEL=0110 SUT=0 CKDIV8=0: external low-frequency crystal 32.768 kHz; wake-up from power-down 1K CK, reset delay 16 CK + 16 ms; CKDIV8 programmed: divided by 8, system clock 4.096 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0101 SUT=0 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0101 SUT=0 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=0 CKDIV8=0：内部超低功耗振荡器（频率由扩展字节的 ULPOSCSEL 选择，32–512 kHz）；掉电唤醒 6 CK，复位延时 16 CK + 16 ms；CKDIV8 已编程：8 分频，系统时钟 4–64 kHz</source>
        <translation>CKSEL=0100 SUT=0 CKDIV8=0: internal ultra-low-power oscillator (frequency set by ULPOSCSEL in the extended byte, 32–512 kHz); wake-up from power-down 6 CK, reset delay 16 CK + 16 ms; CKDIV8 programmed: divided by 8, system clock 4–64 kHz</translation>
    </message>
    <message>
        <source>系统时钟最低只有 4 kHz（视实际频率而定，CKDIV8 已编程，8 分频），编程时 ISP 时钟要放慢：ISP 时钟须低于 1 kHz（系统时钟的 1/4）。用慢速把 CKDIV8 改回 1（未编程）后，系统时钟快 8 倍。</source>
        <translation>The system clock is as low as 4 kHz (depending on the actual frequency, CKDIV8 programmed: divided by 8); when programming, the ISP clock must be below 1 kHz (a quarter of the system clock). Once CKDIV8 is set back to 1 (unprogrammed) at the slow clock, the system clock is 8 times faster.</translation>
    </message>
    <message>
        <source>CKSEL=0011 SUT=0 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0011 SUT=0 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=0 CKDIV8=0：内部 RC 振荡器 8 MHz；掉电唤醒 6 CK，复位延时 16 CK + 16 ms；CKDIV8 已编程：8 分频，系统时钟 1 MHz</source>
        <translation>CKSEL=0010 SUT=0 CKDIV8=0: internal RC oscillator 8 MHz; wake-up from power-down 6 CK, reset delay 16 CK + 16 ms; CKDIV8 programmed: divided by 8, system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0001 SUT=0 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0001 SUT=0 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0000 SUT=0 CKDIV8=0：外部时钟（从 CLKI 输入）；掉电唤醒 6 CK，复位延时 16 CK + 16 ms；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0000 SUT=0 CKDIV8=0: external clock on CLKI; wake-up from power-down 6 CK, reset delay 16 CK + 16 ms; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>BODLEVEL2..0=111：掉电检测电平 1.8 V（电源低于此电压时芯片停在复位状态）</source>
        <translation>BODLEVEL2..0=111: brown-out detection level 1.8 V (the chip is held in reset below this supply voltage)</translation>
    </message>
    <message>
        <source>BODACT1..0=11：关闭掉电检测</source>
        <translation>BODACT1..0=11: brown-out detection off</translation>
    </message>
    <message>
        <source>BODACT1..0=10：掉电检测持续开启</source>
        <translation>BODACT1..0=10: brown-out detection always on</translation>
    </message>
    <message>
        <source>BODACT1..0=01：掉电检测以采样方式工作（省电）</source>
        <translation>BODACT1..0=01: brown-out detection sampled (saves power)</translation>
    </message>
    <message>
        <source>BODACT1..0=00：保留值，请勿使用</source>
        <translation>BODACT1..0=00: reserved, do not use</translation>
    </message>
    <message>
        <source>BODPD1..0=11：睡眠时关闭掉电检测</source>
        <translation>BODPD1..0=11: in sleep: brown-out detection off</translation>
    </message>
    <message>
        <source>BODPD1..0=10：睡眠时掉电检测持续开启</source>
        <translation>BODPD1..0=10: in sleep: brown-out detection always on</translation>
    </message>
    <message>
        <source>BODPD1..0=01：睡眠时掉电检测以采样方式工作（省电）</source>
        <translation>BODPD1..0=01: in sleep: brown-out detection sampled (saves power)</translation>
    </message>
    <message>
        <source>BODPD1..0=00：保留值，请勿使用</source>
        <translation>BODPD1..0=00: reserved, do not use</translation>
    </message>
    <message>
        <source>ULPOSCSEL2..0=111：超低功耗振荡器作系统时钟时的频率 32 kHz</source>
        <translation>ULPOSCSEL2..0=111: ultra-low-power oscillator at 32 kHz as the system clock</translation>
    </message>
    <message>
        <source>ULPOSCSEL2..0=110：超低功耗振荡器作系统时钟时的频率 64 kHz</source>
        <translation>ULPOSCSEL2..0=110: ultra-low-power oscillator at 64 kHz as the system clock</translation>
    </message>
    <message>
        <source>ULPOSCSEL2..0=101：超低功耗振荡器作系统时钟时的频率 128 kHz</source>
        <translation>ULPOSCSEL2..0=101: ultra-low-power oscillator at 128 kHz as the system clock</translation>
    </message>
    <message>
        <source>ULPOSCSEL2..0=100：超低功耗振荡器作系统时钟时的频率 256 kHz</source>
        <translation>ULPOSCSEL2..0=100: ultra-low-power oscillator at 256 kHz as the system clock</translation>
    </message>
    <message>
        <source>ULPOSCSEL2..0=011：超低功耗振荡器作系统时钟时的频率 512 kHz</source>
        <translation>ULPOSCSEL2..0=011: ultra-low-power oscillator at 512 kHz as the system clock</translation>
    </message>
    <message>
        <source>ULPOSCSEL2..0=010：保留值，请勿使用</source>
        <translation>ULPOSCSEL2..0=010: reserved, do not use</translation>
    </message>
    <message>
        <source>ULPOSCSEL2..0=001：保留值，请勿使用</source>
        <translation>ULPOSCSEL2..0=001: reserved, do not use</translation>
    </message>
    <message>
        <source>ULPOSCSEL2..0=000：保留值，请勿使用</source>
        <translation>ULPOSCSEL2..0=000: reserved, do not use</translation>
    </message>
    <message>
        <source>CKSEL=11 SUT=11 CKDIV8=1：内部超低功耗振荡器 32 kHz；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 32 kHz</source>
        <translation>CKSEL=11 SUT=11 CKDIV8=1: internal ultra-low-power oscillator 32 kHz; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 32 kHz</translation>
    </message>
    <message>
        <source>系统时钟只有 32 kHz，编程时 ISP 时钟要放慢：ISP 时钟须低于 8 kHz（系统时钟的 1/4）。</source>
        <translation>The system clock is only 32 kHz; when programming, the ISP clock must be below 8 kHz (a quarter of the system clock).</translation>
    </message>
    <message>
        <source>CKSEL=10 SUT=11 CKDIV8=1：内部 RC 振荡器 8 MHz；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 8 MHz</source>
        <translation>CKSEL=10 SUT=11 CKDIV8=1: internal RC oscillator 8 MHz; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=01 SUT=11 CKDIV8=1：外部时钟（从 CLKI 输入）；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=01 SUT=11 CKDIV8=1: external clock on CLKI; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=00 SUT=11 CKDIV8=1：外部时钟（从 CLKI 输入）；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=00 SUT=11 CKDIV8=1: external clock on CLKI; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=11 SUT=10 CKDIV8=1：内部超低功耗振荡器 32 kHz；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 32 kHz</source>
        <translation>CKSEL=11 SUT=10 CKDIV8=1: internal ultra-low-power oscillator 32 kHz; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 32 kHz</translation>
    </message>
    <message>
        <source>CKSEL=10 SUT=10 CKDIV8=1：内部 RC 振荡器 8 MHz；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 8 MHz</source>
        <translation>CKSEL=10 SUT=10 CKDIV8=1: internal RC oscillator 8 MHz; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=01 SUT=10 CKDIV8=1：外部时钟（从 CLKI 输入）；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=01 SUT=10 CKDIV8=1: external clock on CLKI; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=00 SUT=10 CKDIV8=1：外部时钟（从 CLKI 输入）；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=00 SUT=10 CKDIV8=1: external clock on CLKI; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=11 SUT=01 CKDIV8=1：内部超低功耗振荡器 32 kHz；启动时间 6 CK + 4.1 ms（适合电源快速上升）；CKDIV8 未编程：不分频，系统时钟 32 kHz</source>
        <translation>CKSEL=11 SUT=01 CKDIV8=1: internal ultra-low-power oscillator 32 kHz; start-up time 6 CK + 4.1 ms (fast rising power); CKDIV8 unprogrammed: not divided, system clock 32 kHz</translation>
    </message>
    <message>
        <source>CKSEL=10 SUT=01 CKDIV8=1：内部 RC 振荡器 8 MHz；启动时间 6 CK + 4.1 ms（适合电源快速上升）；CKDIV8 未编程：不分频，系统时钟 8 MHz</source>
        <translation>CKSEL=10 SUT=01 CKDIV8=1: internal RC oscillator 8 MHz; start-up time 6 CK + 4.1 ms (fast rising power); CKDIV8 unprogrammed: not divided, system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=01 SUT=01 CKDIV8=1：外部时钟（从 CLKI 输入）；启动时间 6 CK + 4.1 ms（适合电源快速上升）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=01 SUT=01 CKDIV8=1: external clock on CLKI; start-up time 6 CK + 4.1 ms (fast rising power); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=00 SUT=01 CKDIV8=1：外部时钟（从 CLKI 输入）；启动时间 6 CK + 4.1 ms（适合电源快速上升）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=00 SUT=01 CKDIV8=1: external clock on CLKI; start-up time 6 CK + 4.1 ms (fast rising power); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=11 SUT=00 CKDIV8=1：内部超低功耗振荡器 32 kHz；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频，系统时钟 32 kHz</source>
        <translation>CKSEL=11 SUT=00 CKDIV8=1: internal ultra-low-power oscillator 32 kHz; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 32 kHz</translation>
    </message>
    <message>
        <source>CKSEL=10 SUT=00 CKDIV8=1：内部 RC 振荡器 8 MHz；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频，系统时钟 8 MHz</source>
        <translation>CKSEL=10 SUT=00 CKDIV8=1: internal RC oscillator 8 MHz; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=01 SUT=00 CKDIV8=1：外部时钟（从 CLKI 输入）；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=01 SUT=00 CKDIV8=1: external clock on CLKI; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=11 SUT=11 CKDIV8=0：内部超低功耗振荡器 32 kHz；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 4 kHz</source>
        <translation>CKSEL=11 SUT=11 CKDIV8=0: internal ultra-low-power oscillator 32 kHz; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 4 kHz</translation>
    </message>
    <message>
        <source>系统时钟只有 4 kHz（CKDIV8 已编程，8 分频），编程时 ISP 时钟要放慢：ISP 时钟须低于 1 kHz（系统时钟的 1/4）。用慢速把 CKDIV8 改回 1（未编程）后，系统时钟快 8 倍。</source>
        <translation>The system clock is only 4 kHz (CKDIV8 programmed: divided by 8); when programming, the ISP clock must be below 1 kHz (a quarter of the system clock). Once CKDIV8 is set back to 1 (unprogrammed) at the slow clock, the system clock is 8 times faster.</translation>
    </message>
    <message>
        <source>CKSEL=10 SUT=11 CKDIV8=0：内部 RC 振荡器 8 MHz；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 1 MHz</source>
        <translation>CKSEL=10 SUT=11 CKDIV8=0: internal RC oscillator 8 MHz; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=01 SUT=11 CKDIV8=0：外部时钟（从 CLKI 输入）；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=01 SUT=11 CKDIV8=0: external clock on CLKI; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=00 SUT=11 CKDIV8=0：外部时钟（从 CLKI 输入）；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=00 SUT=11 CKDIV8=0: external clock on CLKI; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=11 SUT=10 CKDIV8=0：内部超低功耗振荡器 32 kHz；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 4 kHz</source>
        <translation>CKSEL=11 SUT=10 CKDIV8=0: internal ultra-low-power oscillator 32 kHz; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 4 kHz</translation>
    </message>
    <message>
        <source>CKSEL=10 SUT=10 CKDIV8=0：内部 RC 振荡器 8 MHz；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 1 MHz</source>
        <translation>CKSEL=10 SUT=10 CKDIV8=0: internal RC oscillator 8 MHz; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=01 SUT=10 CKDIV8=0：外部时钟（从 CLKI 输入）；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=01 SUT=10 CKDIV8=0: external clock on CLKI; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=00 SUT=10 CKDIV8=0：外部时钟（从 CLKI 输入）；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=00 SUT=10 CKDIV8=0: external clock on CLKI; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=11 SUT=01 CKDIV8=0：内部超低功耗振荡器 32 kHz；启动时间 6 CK + 4.1 ms（适合电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 4 kHz</source>
        <translation>CKSEL=11 SUT=01 CKDIV8=0: internal ultra-low-power oscillator 32 kHz; start-up time 6 CK + 4.1 ms (fast rising power); CKDIV8 programmed: divided by 8, system clock 4 kHz</translation>
    </message>
    <message>
        <source>CKSEL=10 SUT=01 CKDIV8=0：内部 RC 振荡器 8 MHz；启动时间 6 CK + 4.1 ms（适合电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 1 MHz</source>
        <translation>CKSEL=10 SUT=01 CKDIV8=0: internal RC oscillator 8 MHz; start-up time 6 CK + 4.1 ms (fast rising power); CKDIV8 programmed: divided by 8, system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=01 SUT=01 CKDIV8=0：外部时钟（从 CLKI 输入）；启动时间 6 CK + 4.1 ms（适合电源快速上升）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=01 SUT=01 CKDIV8=0: external clock on CLKI; start-up time 6 CK + 4.1 ms (fast rising power); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=00 SUT=01 CKDIV8=0：外部时钟（从 CLKI 输入）；启动时间 6 CK + 4.1 ms（适合电源快速上升）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=00 SUT=01 CKDIV8=0: external clock on CLKI; start-up time 6 CK + 4.1 ms (fast rising power); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=11 SUT=00 CKDIV8=0：内部超低功耗振荡器 32 kHz；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：8 分频，系统时钟 4 kHz</source>
        <translation>CKSEL=11 SUT=00 CKDIV8=0: internal ultra-low-power oscillator 32 kHz; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 4 kHz</translation>
    </message>
    <message>
        <source>CKSEL=10 SUT=00 CKDIV8=0：内部 RC 振荡器 8 MHz；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：8 分频，系统时钟 1 MHz</source>
        <translation>CKSEL=10 SUT=00 CKDIV8=0: internal RC oscillator 8 MHz; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=01 SUT=00 CKDIV8=0：外部时钟（从 CLKI 输入）；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=01 SUT=00 CKDIV8=0: external clock on CLKI; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=1 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0110 SUT=1 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=0 CKDIV8=1：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 未编程：不分频</source>
        <translation>CKSEL=0110 SUT=0 CKDIV8=1: reserved (no clock source in the datasheet), do not use; CKDIV8 unprogrammed: not divided</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=0 CKDIV8=1：内部超低功耗振荡器 32 kHz；掉电唤醒 6 CK，复位延时 16 CK + 16 ms；CKDIV8 未编程：不分频，系统时钟 32 kHz</source>
        <translation>CKSEL=0100 SUT=0 CKDIV8=1: internal ultra-low-power oscillator 32 kHz; wake-up from power-down 6 CK, reset delay 16 CK + 16 ms; CKDIV8 unprogrammed: not divided, system clock 32 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=1 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0110 SUT=1 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=0 CKDIV8=0：保留值（数据手册未定义此时钟源），请勿使用；CKDIV8 已编程：系统时钟为此时钟的 1/8</source>
        <translation>CKSEL=0110 SUT=0 CKDIV8=0: reserved (no clock source in the datasheet), do not use; CKDIV8 programmed: system clock 1/8 of this clock</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=0 CKDIV8=0：内部超低功耗振荡器 32 kHz；掉电唤醒 6 CK，复位延时 16 CK + 16 ms；CKDIV8 已编程：8 分频，系统时钟 4 kHz</source>
        <translation>CKSEL=0100 SUT=0 CKDIV8=0: internal ultra-low-power oscillator 32 kHz; wake-up from power-down 6 CK, reset delay 16 CK + 16 ms; CKDIV8 programmed: divided by 8, system clock 4 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=11 CKDIV8=1：内部 128 kHz 振荡器；SUT 为保留值，请勿使用；CKDIV8 未编程：不分频，系统时钟 128 kHz</source>
        <translation>CKSEL=0110 SUT=11 CKDIV8=1: internal 128 kHz oscillator; SUT reserved, do not use; CKDIV8 unprogrammed: not divided, system clock 128 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=11 CKDIV8=1：内部 RC 振荡器 8 MHz；SUT 为保留值，请勿使用；CKDIV8 未编程：不分频，系统时钟 8 MHz</source>
        <translation>CKSEL=0100 SUT=11 CKDIV8=1: internal RC oscillator 8 MHz; SUT reserved, do not use; CKDIV8 unprogrammed: not divided, system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=11 CKDIV8=1：内部 RC 振荡器 4 MHz；SUT 为保留值，请勿使用；CKDIV8 未编程：不分频，系统时钟 4 MHz</source>
        <translation>CKSEL=0010 SUT=11 CKDIV8=1: internal RC oscillator 4 MHz; SUT reserved, do not use; CKDIV8 unprogrammed: not divided, system clock 4 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=10 CKDIV8=1：内部 128 kHz 振荡器；启动时间 6 CK + 64 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 128 kHz</source>
        <translation>CKSEL=0110 SUT=10 CKDIV8=1: internal 128 kHz oscillator; start-up time 6 CK + 64 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 128 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=10 CKDIV8=1：内部 RC 振荡器 8 MHz；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 8 MHz</source>
        <translation>CKSEL=0100 SUT=10 CKDIV8=1: internal RC oscillator 8 MHz; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=10 CKDIV8=1：内部 RC 振荡器 4 MHz；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 4 MHz</source>
        <translation>CKSEL=0010 SUT=10 CKDIV8=1: internal RC oscillator 4 MHz; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 unprogrammed: not divided, system clock 4 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=01 CKDIV8=1：内部 128 kHz 振荡器；启动时间 6 CK + 4 ms（适合电源快速上升）；CKDIV8 未编程：不分频，系统时钟 128 kHz</source>
        <translation>CKSEL=0110 SUT=01 CKDIV8=1: internal 128 kHz oscillator; start-up time 6 CK + 4 ms (fast rising power); CKDIV8 unprogrammed: not divided, system clock 128 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=01 CKDIV8=1：内部 RC 振荡器 8 MHz；启动时间 6 CK + 4.1 ms（适合电源快速上升）；CKDIV8 未编程：不分频，系统时钟 8 MHz</source>
        <translation>CKSEL=0100 SUT=01 CKDIV8=1: internal RC oscillator 8 MHz; start-up time 6 CK + 4.1 ms (fast rising power); CKDIV8 unprogrammed: not divided, system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=01 CKDIV8=1：内部 RC 振荡器 4 MHz；启动时间 6 CK + 4.1 ms（适合电源快速上升）；CKDIV8 未编程：不分频，系统时钟 4 MHz</source>
        <translation>CKSEL=0010 SUT=01 CKDIV8=1: internal RC oscillator 4 MHz; start-up time 6 CK + 4.1 ms (fast rising power); CKDIV8 unprogrammed: not divided, system clock 4 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=00 CKDIV8=1：内部 128 kHz 振荡器；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频，系统时钟 128 kHz</source>
        <translation>CKSEL=0110 SUT=00 CKDIV8=1: internal 128 kHz oscillator; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 128 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=00 CKDIV8=1：内部 RC 振荡器 8 MHz；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频，系统时钟 8 MHz</source>
        <translation>CKSEL=0100 SUT=00 CKDIV8=1: internal RC oscillator 8 MHz; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 8 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=00 CKDIV8=1：内部 RC 振荡器 4 MHz；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 未编程：不分频，系统时钟 4 MHz</source>
        <translation>CKSEL=0010 SUT=00 CKDIV8=1: internal RC oscillator 4 MHz; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 unprogrammed: not divided, system clock 4 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=11 CKDIV8=0：内部 128 kHz 振荡器；SUT 为保留值，请勿使用；CKDIV8 已编程：8 分频，系统时钟 16 kHz</source>
        <translation>CKSEL=0110 SUT=11 CKDIV8=0: internal 128 kHz oscillator; SUT reserved, do not use; CKDIV8 programmed: divided by 8, system clock 16 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=11 CKDIV8=0：内部 RC 振荡器 8 MHz；SUT 为保留值，请勿使用；CKDIV8 已编程：8 分频，系统时钟 1 MHz</source>
        <translation>CKSEL=0100 SUT=11 CKDIV8=0: internal RC oscillator 8 MHz; SUT reserved, do not use; CKDIV8 programmed: divided by 8, system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=11 CKDIV8=0：内部 RC 振荡器 4 MHz；SUT 为保留值，请勿使用；CKDIV8 已编程：8 分频，系统时钟 500 kHz</source>
        <translation>CKSEL=0010 SUT=11 CKDIV8=0: internal RC oscillator 4 MHz; SUT reserved, do not use; CKDIV8 programmed: divided by 8, system clock 500 kHz</translation>
    </message>
    <message>
        <source>系统时钟只有 500 kHz（CKDIV8 已编程，8 分频），编程时 ISP 时钟要放慢：ISP 时钟须低于 125 kHz（系统时钟的 1/4）。用慢速把 CKDIV8 改回 1（未编程）后，系统时钟快 8 倍。</source>
        <translation>The system clock is only 500 kHz (CKDIV8 programmed: divided by 8); when programming, the ISP clock must be below 125 kHz (a quarter of the system clock). Once CKDIV8 is set back to 1 (unprogrammed) at the slow clock, the system clock is 8 times faster.</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=10 CKDIV8=0：内部 128 kHz 振荡器；启动时间 6 CK + 64 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 16 kHz</source>
        <translation>CKSEL=0110 SUT=10 CKDIV8=0: internal 128 kHz oscillator; start-up time 6 CK + 64 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 16 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=10 CKDIV8=0：内部 RC 振荡器 8 MHz；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 1 MHz</source>
        <translation>CKSEL=0100 SUT=10 CKDIV8=0: internal RC oscillator 8 MHz; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=10 CKDIV8=0：内部 RC 振荡器 4 MHz；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 500 kHz</source>
        <translation>CKSEL=0010 SUT=10 CKDIV8=0: internal RC oscillator 4 MHz; start-up time 6 CK + 65 ms (slowly rising power); CKDIV8 programmed: divided by 8, system clock 500 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=01 CKDIV8=0：内部 128 kHz 振荡器；启动时间 6 CK + 4 ms（适合电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 16 kHz</source>
        <translation>CKSEL=0110 SUT=01 CKDIV8=0: internal 128 kHz oscillator; start-up time 6 CK + 4 ms (fast rising power); CKDIV8 programmed: divided by 8, system clock 16 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=01 CKDIV8=0：内部 RC 振荡器 8 MHz；启动时间 6 CK + 4.1 ms（适合电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 1 MHz</source>
        <translation>CKSEL=0100 SUT=01 CKDIV8=0: internal RC oscillator 8 MHz; start-up time 6 CK + 4.1 ms (fast rising power); CKDIV8 programmed: divided by 8, system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=01 CKDIV8=0：内部 RC 振荡器 4 MHz；启动时间 6 CK + 4.1 ms（适合电源快速上升）；CKDIV8 已编程：8 分频，系统时钟 500 kHz</source>
        <translation>CKSEL=0010 SUT=01 CKDIV8=0: internal RC oscillator 4 MHz; start-up time 6 CK + 4.1 ms (fast rising power); CKDIV8 programmed: divided by 8, system clock 500 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0110 SUT=00 CKDIV8=0：内部 128 kHz 振荡器；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：8 分频，系统时钟 16 kHz</source>
        <translation>CKSEL=0110 SUT=00 CKDIV8=0: internal 128 kHz oscillator; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 16 kHz</translation>
    </message>
    <message>
        <source>CKSEL=0100 SUT=00 CKDIV8=0：内部 RC 振荡器 8 MHz；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：8 分频，系统时钟 1 MHz</source>
        <translation>CKSEL=0100 SUT=00 CKDIV8=0: internal RC oscillator 8 MHz; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 1 MHz</translation>
    </message>
    <message>
        <source>CKSEL=0010 SUT=00 CKDIV8=0：内部 RC 振荡器 4 MHz；启动时间 6 CK，无额外复位延时（适合开启掉电检测时）；CKDIV8 已编程：8 分频，系统时钟 500 kHz</source>
        <translation>CKSEL=0010 SUT=00 CKDIV8=0: internal RC oscillator 4 MHz; start-up time 6 CK, no extra reset delay (brown-out detection enabled); CKDIV8 programmed: divided by 8, system clock 500 kHz</translation>
    </message>
    <message>
        <source>LGT8F88P/168P/328P 没有 AVR 熔丝位，也不能用 usbasp、usbtiny、avrisp2 等 ISP 编程器编程：请通过芯片的串口引导程序编程（编程器选 arduino，端口选它的串口）。</source>
        <translation>LGT8F88P/168P/328P have no AVR fuses and cannot be programmed with ISP programmers such as usbasp, usbtiny, avrisp2: program them through the chip&apos;s serial bootloader (programmer arduino, port its serial port).</translation>
    </message>
    <message>
        <source>生成日期</source>
        <translation>Generation date</translation>
    </message>
    <message>
        <source>avrdude.conf版本</source>
        <translation>avrdude.conf version</translation>
    </message>
</context>
</TS>
