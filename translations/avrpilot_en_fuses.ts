<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AutoSpeed</name>
    <message>
        <source>自动：%1 时钟 → %2</source>
        <translation>Auto: %1 clock → %2</translation>
    </message>
    <message>
        <source>自动：时钟未知，按 %1 计 → %2</source>
        <translation>Auto: clock unknown, taken as %1 → %2</translation>
    </message>
</context>
<context>
    <name>FuseBits</name>
    <message>
        <source>低熔丝位</source>
        <translation>Low fuse</translation>
    </message>
    <message>
        <source>高熔丝位</source>
        <translation>High fuse</translation>
    </message>
    <message>
        <source>扩展熔丝位</source>
        <translation>Extended fuse</translation>
    </message>
    <message>
        <source>保密位</source>
        <translation>Lock bits</translation>
    </message>
</context>
<context>
    <name>FuseByteModel</name>
    <message>
        <source>提示信息！</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>FuseFields</name>
    <message>
        <source>时钟 8 分频</source>
        <translation>Clock divided by 8</translation>
    </message>
    <message>
        <source>时钟输出</source>
        <translation>Clock output</translation>
    </message>
    <message>
        <source>振荡器输出</source>
        <translation>Oscillator options</translation>
    </message>
    <message>
        <source>复位引脚</source>
        <translation>Reset pin</translation>
    </message>
    <message>
        <source>ISP 串行下载</source>
        <translation>ISP serial programming</translation>
    </message>
    <message>
        <source>看门狗</source>
        <translation>Watchdog</translation>
    </message>
    <message>
        <source>擦除时保留 EEPROM</source>
        <translation>Keep EEPROM on chip erase</translation>
    </message>
    <message>
        <source>复位向量</source>
        <translation>Reset vector</translation>
    </message>
    <message>
        <source>掉电检测</source>
        <translation>Brown-out detection</translation>
    </message>
    <message>
        <source>掉电检测电平</source>
        <translation>Brown-out detection level</translation>
    </message>
    <message>
        <source>自编程</source>
        <translation>Self-programming</translation>
    </message>
    <message>
        <source>JTAG 接口</source>
        <translation>JTAG interface</translation>
    </message>
    <message>
        <source>片上调试</source>
        <translation>On-chip debugging</translation>
    </message>
    <message>
        <source>时钟失效检测</source>
        <translation>Clock failure detection</translation>
    </message>
    <message>
        <source>ATmega103 兼容模式</source>
        <translation>ATmega103 compatibility mode</translation>
    </message>
    <message>
        <source>硬件引导引脚</source>
        <translation>Hardware boot pin</translation>
    </message>
    <message>
        <source>时钟源</source>
        <translation>Clock source</translation>
    </message>
    <message>
        <source>引导区大小</source>
        <translation>Boot section size</translation>
    </message>
    <message>
        <source>存储器加密</source>
        <translation>Memory lock</translation>
    </message>
    <message>
        <source>应用区保护</source>
        <translation>Application section lock</translation>
    </message>
    <message>
        <source>引导区保护</source>
        <translation>Boot section lock</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between bit names</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>位 0x%1</source>
        <translation>Bits 0x%1</translation>
    </message>
</context>
<context>
    <name>FuseOrigin</name>
    <message>
        <source>熔丝位读自芯片（%1）</source>
        <translation>Fuses read from the chip (%1)</translation>
    </message>
    <message>
        <source>熔丝位为此型号的出厂值，不是从芯片读出的</source>
        <translation>Fuses are this model&apos;s factory values, not read from the chip</translation>
    </message>
    <message>
        <source>熔丝位为上次保存的设置，不是从芯片读出的，本次尚未写入芯片</source>
        <translation>Fuses are the last saved settings, not read from the chip and not written to it yet</translation>
    </message>
    <message>
        <source>熔丝位已写入芯片并校验（%1）</source>
        <translation>Fuses written to the chip and verified (%1)</translation>
    </message>
    <message>
        <source>熔丝位已修改，尚未写入芯片</source>
        <translation>Fuses changed, not written to the chip yet</translation>
    </message>
</context>
<context>
    <name>FuseWindowLayout</name>
    <message>
        <source>时钟及启动时间设置 —      </source>
        <translation>Clock and start-up —      </translation>
    </message>
    <message>
        <source>BOOT区设置 —      </source>
        <translation>Boot section —      </translation>
    </message>
    <message>
        <source>其它设置 —      </source>
        <translation>Other settings —      </translation>
    </message>
    <message>
        <source>保密位设置 —      </source>
        <translation>Lock bits —      </translation>
    </message>
    <message>
        <source>出厂值</source>
        <translation>Factory</translation>
    </message>
    <message>
        <source>注意事项</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>擦除</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>工厂设置</source>
        <translation>Factory</translation>
    </message>
    <message>
        <source>设置导航</source>
        <translation>Fields</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FuseWriteConfirmation</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>提示信息！</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>已备好改回所需的条件，仍要写入</source>
        <translation>I have what it takes to change it back: write anyway</translation>
    </message>
    <message>
        <source>再次确认</source>
        <translation>Confirm again</translation>
    </message>
</context>
<context>
    <name>FuseWritePlan</name>
    <message>
        <source>将写入以下熔丝位和保密位，%1：</source>
        <translation>These fuses and lock bits will be written (%1):</translation>
    </message>
    <message>
        <source>将写入以下保密位，%1：</source>
        <translation>These lock bits will be written (%1):</translation>
    </message>
    <message>
        <source>将写入以下熔丝位，%1：</source>
        <translation>These fuses will be written (%1):</translation>
    </message>
    <message>
        <source>原值为 %1 从芯片读出的值</source>
        <translation>old values as read from the chip at %1</translation>
    </message>
    <message>
        <source>未读取芯片，芯片中的值未知，原值为保存的设置</source>
        <translation>the chip was not read and its values are unknown; old values are the saved settings</translation>
    </message>
    <message>
        <source>未读取芯片，芯片中的值未知，原值为此型号的出厂值</source>
        <translation>the chip was not read and its values are unknown; old values are this model&apos;s factory values</translation>
    </message>
    <message>
        <source>未读取芯片，芯片中的值未知</source>
        <translation>the chip was not read and its values are unknown</translation>
    </message>
    <message>
        <source>原值读自芯片</source>
        <translation>old value read from the chip</translation>
    </message>
    <message>
        <source>原值为保存的设置</source>
        <translation>old value is the saved setting</translation>
    </message>
    <message>
        <source>原值为出厂值</source>
        <translation>old value is the factory value</translation>
    </message>
    <message>
        <source>芯片中的值未知</source>
        <translation>the chip&apos;s value is unknown</translation>
    </message>
    <message>
        <source>表中未说明的位</source>
        <translation>Bits the table does not describe</translation>
    </message>
    <message>
        <source>%1：%2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>%1：%2（与原值相同）</source>
        <translation>%1: %2 (same as the old value)</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>；</source>
        <comment>between the needs</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>注意：%1</source>
        <translation>Note: %1</translation>
    </message>
    <message>
        <source>要改回，需要：%1</source>
        <translation>To change it back takes: %1</translation>
    </message>
    <message>
        <source>ISP 将连不上芯片。%1</source>
        <translation>ISP will no longer reach the chip. %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2（与原值相同）</source>
        <translation>%1 %2 (same as the old value)</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>在 XTAL1、XTAL2 上接好晶振（或在 XTAL1 上输入时钟信号）</source>
        <translation>a crystal on XTAL1 and XTAL2 (or a clock signal into XTAL1)</translation>
    </message>
    <message>
        <source>在 XTAL1 上输入时钟信号</source>
        <translation>a clock signal into XTAL1</translation>
    </message>
    <message>
        <source>更慢的 ISP 时钟</source>
        <translation>a slower ISP clock</translation>
    </message>
    <message>
        <source>更慢的 ISP 时钟——%1</source>
        <translation>a slower ISP clock — %1</translation>
    </message>
    <message>
        <source>ISP 时钟更慢的编程器——%1</source>
        <translation>a programmer with a slower ISP clock — %1</translation>
    </message>
    <message>
        <source>支持 debugWIRE 的调试器（如 Atmel-ICE、AVR Dragon）先关闭 debugWIRE，或%1</source>
        <translation>a debugger that speaks debugWIRE (such as Atmel-ICE or AVR Dragon) to turn debugWIRE off first, or %1</translation>
    </message>
    <message>
        <source>整片擦除芯片（FLASH 会被清空）</source>
        <translation>a chip erase (it clears the FLASH)</translation>
    </message>
    <message>
        <source>用 ISP 写入时芯片不接受 SPIEN=1，avrdude 会报告校验错误；用高压编程器写入才会生效</source>
        <translation>Written through ISP, the chip does not take SPIEN=1 and avrdude reports a verification error; only a high-voltage programmer makes it stick</translation>
    </message>
    <message>
        <source>表中未列出的设置（%1）</source>
        <translation>a setting the table does not list (%1)</translation>
    </message>
    <message>
        <source>保密位 %1 与保存的设置相同，未读取芯片，本次不写入。</source>
        <translation>Lock bits %1 are the saved setting and the chip was not read: they are not written this time.</translation>
    </message>
    <message>
        <source>要写入的值与 %1 从芯片读出的相同。</source>
        <translation>The values to write are those read from the chip at %1.</translation>
    </message>
    <message>
        <source>无需写入。</source>
        <translation>Nothing to write.</translation>
    </message>
    <message>
        <source>· %1：%2</source>
        <translation>· %1: %2</translation>
    </message>
    <message>
        <source>（应用区和引导区的锁定只限制芯片自己的 SPM 和 LPM，不限制编程器的读写）</source>
        <translation>(the application and boot section locks restrict only the chip&apos;s own SPM and LPM, not a programmer&apos;s reads and writes)</translation>
    </message>
    <message>
        <source>确定要写入吗？</source>
        <translation>Write them?</translation>
    </message>
    <message>
        <source>以下设置写入后，ISP 编程器将连不上芯片：</source>
        <translation>Once these settings are written, an ISP programmer will no longer reach the chip:</translation>
    </message>
    <message>
        <source>请确认已备好改回所需的条件。</source>
        <translation>Make sure you have what it takes to change them back.</translation>
    </message>
</context>
<context>
    <name>HighVoltageMode</name>
    <message>
        <source>高压并行编程器（HVPP）</source>
        <translation>a high-voltage parallel programmer (HVPP)</translation>
    </message>
    <message>
        <source>高压串行编程器（HVSP）</source>
        <translation>a high-voltage serial programmer (HVSP)</translation>
    </message>
    <message>
        <source>高压编程器（avrdude 没有为此型号定义高压编程方式，可能无法改回）</source>
        <translation>a high-voltage programmer (avrdude defines no high-voltage mode for this model: it may not be possible to change it back)</translation>
    </message>
</context>
<context>
    <name>LockFields</name>
    <message>
        <source>写入后，只有整片擦除芯片（FLASH 会被清空）才能解除。</source>
        <translation>Once written, only a chip erase (which clears the FLASH) removes it.</translation>
    </message>
    <message>
        <source>LB2..1=%1：%2</source>
        <translation>LB2..1=%1: %2</translation>
    </message>
    <message>
        <source>%1=%2：%3</source>
        <comment>a lock setting: bits=code: what it locks</comment>
        <translation>%1=%2: %3</translation>
    </message>
</context>
<context>
    <name>SpeedAdvice</name>
    <message>
        <source>所选编程器的“速度”设的是串口波特率（-b），不是 ISP 时钟，不能用它放慢到 %1 以下：请换用能设 ISP 时钟（-B）的编程器，如 usbasp。</source>
        <translation>The selected programmer&apos;s “Speed” sets the serial baud rate (-b), not the ISP clock, and cannot take it below %1: use a programmer whose ISP clock can be set (-B), such as usbasp.</translation>
    </message>
    <message>
        <source>所选编程器 %1 的“速度”设的是串口波特率（-b），不是 ISP 时钟，不能用它放慢到 %2 以下：请换用能设 ISP 时钟（-B）的编程器，如 usbasp。</source>
        <translation>The “Speed” of the selected programmer %1 sets the serial baud rate (-b), not the ISP clock, and cannot take it below %2: use a programmer whose ISP clock can be set (-B), such as usbasp.</translation>
    </message>
    <message>
        <source>所选编程器没有可设的 ISP 时钟（它的“速度”列表不改变 ISP 时钟），不能保证低于 %1：请换用能设 ISP 时钟（-B）的编程器，如 usbasp。</source>
        <translation>The selected programmer has no ISP clock to set (its “Speed” list does not change the ISP clock) and cannot keep it below %1: use a programmer whose ISP clock can be set (-B), such as usbasp.</translation>
    </message>
    <message>
        <source>所选编程器 %1 没有可设的 ISP 时钟（它的“速度”列表不改变 ISP 时钟），不能保证低于 %2：请换用能设 ISP 时钟（-B）的编程器，如 usbasp。</source>
        <translation>The selected programmer %1 has no ISP clock to set (its “Speed” list does not change the ISP clock) and cannot keep it below %2: use a programmer whose ISP clock can be set (-B), such as usbasp.</translation>
    </message>
    <message>
        <source>所选编程器的“速度”请选「%1」或更慢，否则芯片不应答。</source>
        <translation>Set the selected programmer&apos;s “Speed” to “%1” or slower, or the chip will not answer.</translation>
    </message>
    <message>
        <source>所选编程器 %1 的“速度”请选「%2」或更慢，否则芯片不应答。</source>
        <translation>Set the “Speed” of the selected programmer %1 to “%2” or slower, or the chip will not answer.</translation>
    </message>
    <message>
        <source>所选编程器的 ISP 时钟放不到这么慢：%1 的“速度”最慢的「%2」实际只到 %3，而芯片需要低于 %4。请换用能把 ISP 时钟设得更低的编程器，或用高压编程器改回时钟设置。</source>
        <translation>The selected programmer&apos;s ISP clock does not go this slow: the slowest “Speed” of %1, “%2”, really reaches only %3, while the chip needs less than %4. Use a programmer that sets a lower ISP clock, or change the clock setting back with a high-voltage programmer.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>a warning and its speed advice</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>TypedByte</name>
    <message>
        <source>熔丝位的值为空，请输入一到两位十六进制数（如 E4）。</source>
        <translation>The fuse value is empty: enter one or two hexadecimal digits (such as E4).</translation>
    </message>
    <message>
        <source>“%1”不是一个字节的十六进制值，请输入一到两位十六进制数（0–9、A–F，如 E4）。</source>
        <translation>“%1” is not a hexadecimal byte value: enter one or two hexadecimal digits (0–9, A–F, such as E4).</translation>
    </message>
</context>
<context>
    <name>avrpilot::FuseFieldEditor</name>
    <message>
        <source>设置导航</source>
        <translation>Fuse fields</translation>
    </message>
    <message>
        <source>此芯片的熔丝位表没有可按含义选择的设置，请用熔丝位窗口的选择框逐位设置。</source>
        <translation>This chip&apos;s fuse table has no settings to choose by meaning: set the bits one by one with the check boxes of the fuse window.</translation>
    </message>
</context>
<context>
    <name>avrpilot::FuseWindow</name>
    <message>
        <source>熔丝位设置</source>
        <translation>Fuse settings</translation>
    </message>
    <message>
        <source>熔丝位窗口显示的是 %1 的设置，而主窗口现在选中的是 %2。</source>
        <translation>The fuse window shows the settings of %1, but the main window now has %2 selected.</translation>
    </message>
    <message>
        <source>请关闭本窗口，再勾选“配置熔丝”为 %1 重新打开。</source>
        <translation>Close this window and tick “Write fuses” again to open it for %1.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>复位工厂设定值！！！</source>
        <translation>Factory values restored!</translation>
    </message>
    <message>
        <source>文件出错</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>已从芯片读取熔丝位</source>
        <translation>Fuses read from the chip</translation>
    </message>
    <message>
        <source>avrdude 未读出%1，保留原值</source>
        <translation>Not read by avrdude, kept as before: %1</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between byte names</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>擦除芯片将清除 FLASH 和保密位（解除加密）。</source>
        <translation>A chip erase clears the FLASH and the lock bits (the chip is unlocked).</translation>
    </message>
    <message>
        <source>本窗口的 EESAVE 为已编程，EEPROM 保留；若芯片中的 EESAVE 未编程，EEPROM 也会被清除。</source>
        <translation>EESAVE is programmed in this window, so the EEPROM is kept; if EESAVE is unprogrammed on the chip, the EEPROM is cleared too.</translation>
    </message>
    <message>
        <source>熔丝位不变。确定要擦除吗？</source>
        <translation>The fuses stay as they are. Erase the chip?</translation>
    </message>
    <message>
        <source>擦除芯片将清除 FLASH、EEPROM 和保密位（解除加密）。</source>
        <translation>A chip erase clears the FLASH, the EEPROM and the lock bits (the chip is unlocked).</translation>
    </message>
    <message>
        <source>提示信息！</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>%1：键入的 %2 中有表中未命名的位，这些位保持为 1，取值为 %3</source>
        <translation>%1: the typed %2 has bits the table does not name; they stay 1, so the value is %3</translation>
    </message>
</context>
</TS>
