<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BufferForm</name>
    <message>
        <source>没有填写%1</source>
        <translation>%1 is not filled in</translation>
    </message>
    <message>
        <source>%1“%2”不是一个数（请输入十进制数，或以 0x 开头的十六进制数）</source>
        <translation>%1 “%2” is not a number (enter a decimal number, or a hexadecimal one beginning with 0x)</translation>
    </message>
    <message>
        <source>%1 %2 超出了存储空间（0 到 %3）</source>
        <translation>%1 %2 is outside the memory (0 to %3)</translation>
    </message>
    <message>
        <source>存储空间是空的，没有%1</source>
        <translation>The memory is empty; there is no %1</translation>
    </message>
    <message>
        <source>%1的起始地址</source>
        <translation>The start address of the %1</translation>
    </message>
    <message>
        <source>%1的结束地址</source>
        <translation>The end address of the %1</translation>
    </message>
    <message>
        <source>%1的结束地址 %2 小于起始地址 %3</source>
        <translation>The end address %2 of the %1 is below its start address %3</translation>
    </message>
    <message>
        <source>%1 %2 不是一个字节（0 到 255）</source>
        <translation>%1 %2 is not a byte (0 to 255)</translation>
    </message>
    <message>
        <source>已用大小</source>
        <translation>The used size</translation>
    </message>
    <message>
        <source>已用大小 %1 超出了存储空间（%2 字节）</source>
        <translation>The used size %1 is larger than the memory (%2 bytes)</translation>
    </message>
    <message>
        <source>填充范围</source>
        <translation>fill range</translation>
    </message>
    <message>
        <source>填充值</source>
        <translation>The fill value</translation>
    </message>
    <message>
        <source>保存范围</source>
        <translation>save range</translation>
    </message>
    <message>
        <source>查看地址</source>
        <translation>The address to view</translation>
    </message>
</context>
<context>
    <name>CalibrationPatch</name>
    <message>
        <source>校准字节的序号须为 0 到 %1。</source>
        <translation>The calibration byte must be 0 to %1.</translation>
    </message>
    <message>
        <source>校准字节的地址 %1 超出了存储器（%2 字节）。</source>
        <translation>The calibration byte&apos;s address %1 lies outside the memory (bytes: %2).</translation>
    </message>
</context>
<context>
    <name>DeviceFile</name>
    <message>
        <source>缺少 %1。</source>
        <translation>%1 is missing.</translation>
    </message>
    <message>
        <source>%1 应是一个对象。</source>
        <translation>%1 should be an object.</translation>
    </message>
    <message>
        <source>%1 应是文本。</source>
        <translation>%1 should be text.</translation>
    </message>
    <message>
        <source>%1 太长（%2 个字符，最多 %3 个）。</source>
        <translation>%1 is too long (%2 characters, at most %3).</translation>
    </message>
    <message>
        <source>%1 中有控制字符。</source>
        <translation>%1 holds control characters.</translation>
    </message>
    <message>
        <source>%1 应是 true 或 false。</source>
        <translation>%1 should be true or false.</translation>
    </message>
    <message>
        <source>%1 应是 %2 到 %3 之间的整数。</source>
        <translation>%1 should be a whole number from %2 to %3.</translation>
    </message>
    <message>
        <source>%1 应是 null 或 0x 加两位十六进制数字，例如 0xE1。</source>
        <translation>%1 should be null or 0x and two hex digits, such as 0xE1.</translation>
    </message>
    <message>
        <source>%1 应是 null 或一个对象。</source>
        <translation>%1 should be null or an object.</translation>
    </message>
    <message>
        <source>%1.records 应是一个文本数组。</source>
        <translation>%1.records should be an array of texts.</translation>
    </message>
    <message>
        <source>%1.records 的第 %2 项不是一行 HEX 记录。</source>
        <translation>Item %2 of %1.records is not a HEX record line.</translation>
    </message>
    <message>
        <source>器件文件中的 %1 图像与它的 SHA-256 不符：图像被改动过或已损坏。</source>
        <translation>The %1 image in the device file does not match its SHA-256: the image was changed or is damaged.</translation>
    </message>
    <message>
        <source>文件太大（%1 字节，器件文件最多 %2 字节）。</source>
        <translation>The file is too large (%1 bytes; a device file has at most %2 bytes).</translation>
    </message>
    <message>
        <source>文件不是 UTF-8 文本。</source>
        <translation>The file is not UTF-8 text.</translation>
    </message>
    <message>
        <source>文件不是完整的 JSON 文本（第 %1 个字节处：%2）。</source>
        <translation>The file is not complete JSON text (at byte %1: %2).</translation>
    </message>
    <message>
        <source>文件不是 avrpilot 器件文件。</source>
        <translation>The file is not an avrpilot device file.</translation>
    </message>
    <message>
        <source>文件不是 avrpilot 器件文件（format 不是 &quot;%1&quot;）。</source>
        <translation>The file is not an avrpilot device file (format is not &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>器件文件的格式版本（version）无效。</source>
        <translation>The device file&apos;s format version (version) is not valid.</translation>
    </message>
    <message>
        <source>器件文件的格式版本是 %1，本程序只认识版本 %2 及更早的版本：请用新版的 avrpilot 打开它。</source>
        <translation>The device file&apos;s format version is %1; this program knows version %2 and earlier only: open it with a newer avrpilot.</translation>
    </message>
    <message>
        <source>文件不存在。</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>这不是一个普通文件。</source>
        <translation>This is not a regular file.</translation>
    </message>
    <message>
        <source>文件不能读取：%1</source>
        <translation>The file cannot be read: %1</translation>
    </message>
    <message>
        <source>器件文件不能保存：%1</source>
        <translation>The device file cannot be saved: %1</translation>
    </message>
    <message>
        <source>器件文件 %1 不能写入：%2。</source>
        <translation>The device file %1 cannot be written: %2.</translation>
    </message>
    <message>
        <source>FALSH</source>
        <translation>FLASH</translation>
    </message>
    <message>
        <source>器件文件 %1 不能读取：%2</source>
        <translation>The device file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1.memory 应是 &quot;FLASH&quot; 或 &quot;EEPROM&quot;。</source>
        <translation>%1.memory must be &quot;FLASH&quot; or &quot;EEPROM&quot;.</translation>
    </message>
    <message>
        <source>%1 应是一个对象或 null。</source>
        <translation>%1 must be an object or null.</translation>
    </message>
</context>
<context>
    <name>HexReader</name>
    <message>
        <source>空行</source>
        <translation>empty line</translation>
    </message>
    <message>
        <source>记录不以冒号开头</source>
        <translation>the record does not begin with a colon</translation>
    </message>
    <message>
        <source>有不是十六进制数字的字符</source>
        <translation>a character that is not a hex digit</translation>
    </message>
    <message>
        <source>记录的长度与字节数不符</source>
        <translation>the record&apos;s length does not match its bytes</translation>
    </message>
    <message>
        <source>校验和不正确</source>
        <translation>wrong checksum</translation>
    </message>
    <message>
        <source>记录类型未知</source>
        <translation>unknown record type</translation>
    </message>
    <message>
        <source>记录的长度与类型不符</source>
        <translation>the record&apos;s length does not fit its type</translation>
    </message>
    <message>
        <source>数据记录跨越了 64 KiB 边界</source>
        <translation>a data record crosses a 64 KiB boundary</translation>
    </message>
    <message>
        <source>数据超出了芯片的存储空间</source>
        <translation>the data is beyond the chip&apos;s memory</translation>
    </message>
    <message>
        <source>数据与前面的记录重叠</source>
        <translation>the data overlaps an earlier record</translation>
    </message>
    <message>
        <source>文件结束记录之后还有记录</source>
        <translation>records after the end-of-file record</translation>
    </message>
    <message>
        <source>找不到文件结束标志</source>
        <translation>no end-of-file record</translation>
    </message>
    <message>
        <source>文件不能打开</source>
        <translation>The file cannot be opened</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>Line %1: %2</translation>
    </message>
</context>
<context>
    <name>ImageTableModel</name>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
</context>
<context>
    <name>ProductionSettings</name>
    <message>
        <source>“%1”不是有效的值。</source>
        <translation>&quot;%1&quot; is not a valid value.</translation>
    </message>
    <message>
        <source>存储器（FLASH 或 EEPROM）</source>
        <translation>Memory (FLASH or EEPROM)</translation>
    </message>
    <message>
        <source>地址（十进制，或 0x 开头的十六进制）</source>
        <translation>Address (decimal, or hexadecimal after 0x)</translation>
    </message>
    <message>
        <source>长度（1 到 4 个字节）</source>
        <translation>Size (1 to 4 bytes)</translation>
    </message>
    <message>
        <source>字节顺序（低位在前 或 高位在前）</source>
        <translation>Byte order (low first or high first)</translation>
    </message>
    <message>
        <source>起始值</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>步长</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>下一个值</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>高位在前</source>
        <translation>high first</translation>
    </message>
    <message>
        <source>低位在前</source>
        <translation>low first</translation>
    </message>
    <message>
        <source>第几个校准字节（从 0 起；ATmega8 有 4 个）</source>
        <translation>Which calibration byte (from 0; the ATmega8 has four)</translation>
    </message>
</context>
<context>
    <name>RawBinary</name>
    <message>
        <source>文件有 %1 字节，超出了芯片的存储空间（%2 字节）</source>
        <translation>The file has %1 bytes, more than the chip&apos;s memory (%2 bytes)</translation>
    </message>
    <message>
        <source>文件 %1 不能打开：%2</source>
        <translation>The file %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>文件 %1 不能读取：%2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>文件 %1 不能写入：%2</source>
        <translation>The file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>保存范围是空的</source>
        <translation>The save range is empty</translation>
    </message>
    <message>
        <source>保存范围 %1 到 %2 超出了存储空间（%3 字节）</source>
        <translation>The save range %1 to %2 is outside the memory (%3 bytes)</translation>
    </message>
</context>
<context>
    <name>SearchPattern</name>
    <message>
        <source>没有输入要查找的内容</source>
        <translation>Nothing to find was entered</translation>
    </message>
    <message>
        <source>“%1”不是十六进制数字</source>
        <translation>“%1” is not a hex digit</translation>
    </message>
    <message>
        <source>“%1”的十六进制数字个数不是偶数</source>
        <translation>“%1” has an odd number of hex digits</translation>
    </message>
    <message>
        <source>替换内容必须与查找内容一样长（%1 字节），现在是 %2 字节</source>
        <translation>The replacement must be as long as what is found (%1 bytes); it is %2 bytes</translation>
    </message>
</context>
<context>
    <name>SerialNumber</name>
    <message>
        <source>序列号的长度须为 1 到 4 个字节。</source>
        <translation>The serial number&apos;s length must be 1 to 4 bytes.</translation>
    </message>
    <message>
        <source>序列号的地址 %1 加长度 %2 超出了存储器（%3 字节）。</source>
        <translation>The serial number&apos;s address %1 plus its length %2 is beyond the memory (%3 bytes).</translation>
    </message>
    <message>
        <source>序列号 %1 放不进 %2 个字节。</source>
        <translation>The serial number %1 does not fit in %2 bytes.</translation>
    </message>
    <message>
        <source>序列号的步长不能为 0。</source>
        <translation>The serial number&apos;s step cannot be 0.</translation>
    </message>
</context>
<context>
    <name>SlotBuffer</name>
    <message>
        <source>%1文件已载入，但缓冲区不能显示它：%2</source>
        <translation>The %1 file was loaded, but the buffer cannot show it: %2</translation>
    </message>
    <message>
        <source>读出的文件 %1 不能放入%2缓冲区：%3</source>
        <translation>The file read, %1, cannot go into the %2 buffer: %3</translation>
    </message>
    <message>
        <source>所选芯片没有%1存储空间，缓冲区是空的</source>
        <translation>The selected chip has no %1 memory; the buffer is empty</translation>
    </message>
    <message>
        <source>FALSH</source>
        <translation>FLASH</translation>
    </message>
</context>
</TS>
