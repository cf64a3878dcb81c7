<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ChipDetection</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>也可以选择较慢的速度后再试。</source>
        <translation>You can also choose a slower speed and try again.</translation>
    </message>
    <message>
        <source>avrdude 没有给出芯片ID，无法识别芯片。</source>
        <translation>avrdude gave no signature; the chip cannot be identified.</translation>
    </message>
    <message>
        <source>文件出错</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>读出的芯片ID为 %1，器件库中没有这个芯片。<byte value="xd"/>
器件选择保持不变。</source>
        <translation>The signature read is %1; the catalogue has no such chip.<byte value="xd"/>
The chip selection stays as it was.</translation>
    </message>
    <message>
        <source>读出的芯片ID为 %1，属于 %2。<byte value="xd"/>
当前选择的 %3 是其中之一，保持不变。</source>
        <translation>The signature read is %1, that of %2.<byte value="xd"/>
The selected %3 is one of them and stays selected.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>选择芯片</source>
        <translation>Choose chip</translation>
    </message>
    <message>
        <source>读出的芯片ID为 %1，器件库中有多个型号使用它：</source>
        <translation>The signature read is %1; several chip types in the catalogue have it:</translation>
    </message>
    <message>
        <source>读出的芯片ID为 %1，属于 %2，但器件列表中选不到它。</source>
        <translation>The signature read is %1, that of %2, but it cannot be selected in the chip lists.</translation>
    </message>
    <message>
        <source>检测到芯片：%1<byte value="xd"/>
芯片ID：%2</source>
        <translation>Chip detected: %1<byte value="xd"/>
Signature: %2</translation>
    </message>
</context>
<context>
    <name>EditedImage</name>
    <message>
        <source>文件出错</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>%1缓冲区中的映像（已用 %2 字节）大于所选芯片的存储空间（%3 字节），<byte value="xd"/>
操作终止！</source>
        <translation>The image in the %1 buffer (bytes used: %2) is larger than the selected chip&apos;s memory (%3 bytes),<byte value="xd"/>
operation stopped!</translation>
    </message>
    <message>
        <source>修改过的%1映像不能交给 avrdude，操作终止！<byte value="xd"/>
</source>
        <translation>The edited %1 image cannot be handed to avrdude, operation stopped!<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>OperationCommands</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>芯片的 EEPROM 可能已被擦除，写入前读出的内容未能保存到 %1：%2。</source>
        <translation>The chip&apos;s EEPROM may have been erased, and what was read before the write could not be saved to %1: %2.</translation>
    </message>
    <message>
        <source>芯片的 EEPROM 可能已被擦除：写入前读出的 EEPROM 内容已保存到 %1，可载入该文件后用“写EEPROM”写回。</source>
        <translation>The chip&apos;s EEPROM may have been erased: the EEPROM read before the write was saved to %1; load that file and write it back with “Write EEPROM”.</translation>
    </message>
    <message>
        <source>请确认你已载入了FALSH文件<byte value="xd"/>
操作终止！</source>
        <translation>Load a FLASH file first<byte value="xd"/>
Operation stopped!</translation>
    </message>
    <message>
        <source>请确认你已载入了EEPROM文件<byte value="xd"/>
操作终止！</source>
        <translation>Load an EEPROM file first<byte value="xd"/>
Operation stopped!</translation>
    </message>
    <message>
        <source>文件出错</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>擦除芯片将清除 FLASH 和保密位（解除加密）。<byte value="xd"/>
从芯片读出的 EESAVE 为已编程，EEPROM 保留。<byte value="xd"/>
熔丝位不变。确定要擦除吗？</source>
        <translation>A chip erase clears the FLASH and the lock bits (unlocks the chip).<byte value="xd"/>
EESAVE read from the chip is programmed: the EEPROM is kept.<byte value="xd"/>
The fuses stay as they are. Erase the chip?</translation>
    </message>
    <message>
        <source>擦除芯片将清除 FLASH、EEPROM 和保密位（解除加密）。<byte value="xd"/>
熔丝位不变。确定要擦除吗？</source>
        <translation>A chip erase clears the FLASH, the EEPROM and the lock bits (unlocks the chip).<byte value="xd"/>
The fuses stay as they are. Erase the chip?</translation>
    </message>
    <message>
        <source>提示信息！</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>检查片空用的空白映像不能写入，操作终止！<byte value="xd"/>
</source>
        <translation>The blank image for the blank check cannot be written, operation stopped!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>保密位的值“%1”不是一个字节，无法加密，<byte value="xd"/>
操作终止！</source>
        <translation>The lock bits value “%1” is not a byte; the chip cannot be locked,<byte value="xd"/>
operation stopped!</translation>
    </message>
    <message>
        <source>你还未选择编程选项，<byte value="xd"/>
操作终止！</source>
        <translation>No programming option is ticked,<byte value="xd"/>
operation stopped!</translation>
    </message>
</context>
<context>
    <name>ProductionSteps</name>
    <message>
        <source>%1要写入FLASH，请同时勾选“编程Flash”，<byte value="xd"/>
操作终止！</source>
        <translation>%1 goes into the FLASH: tick &quot;Program FLASH&quot; too.<byte value="xd"/>
Stopped!</translation>
    </message>
    <message>
        <source>%1要写入EEPROM，请同时勾选“编程EEProm”，<byte value="xd"/>
操作终止！</source>
        <translation>%1 goes into the EEPROM: tick &quot;Program EEPROM&quot; too.<byte value="xd"/>
Stopped!</translation>
    </message>
    <message>
        <source>操作终止！</source>
        <translation>Stopped!</translation>
    </message>
    <message>
        <source>设置序列号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>内部RC校准</source>
        <translation>RC calibration</translation>
    </message>
    <message>
        <source>文件出错</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>序列号 %1 已写入。</source>
        <translation>Serial number %1 written.</translation>
    </message>
    <message>
        <source>序列号已用完：下一个值放不进所设的长度，请重新设置序列号。</source>
        <translation>Serial numbers used up: the next one does not fit the size set. Set the serial number again.</translation>
    </message>
    <message>
        <source>校准字节 0x%1 已写入。</source>
        <translation>Calibration byte 0x%1 written.</translation>
    </message>
</context>
</TS>
