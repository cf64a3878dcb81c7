<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>MessageLog</name>
    <message>
        <source>完成！</source>
        <translation>Done!</translation>
    </message>
    <message>
        <source>失败！</source>
        <translation>Failed!</translation>
    </message>
    <message>
        <source>编程软件启动</source>
        <translation>Starting the program......</translation>
    </message>
    <message>
        <source>复位外部MUC</source>
        <translation>Target MCU reset</translation>
    </message>
    <message>
        <source>擦除芯片......</source>
        <translation>Erasing chip...</translation>
    </message>
    <message>
        <source>打开FALSH文件......</source>
        <translation>Opening FLASH file...</translation>
    </message>
    <message>
        <source>写FALSH......</source>
        <translation>Writing FLASH...</translation>
    </message>
    <message>
        <source>读FALSH文件......</source>
        <translation>Reading FLASH...</translation>
    </message>
    <message>
        <source>校验FALSH文件......</source>
        <translation>Verifying FLASH...</translation>
    </message>
    <message>
        <source>重载FALSH文件......</source>
        <translation>Reloading FLASH file...</translation>
    </message>
    <message>
        <source>打开EEPROM文件......</source>
        <translation>Opening EEPROM file...</translation>
    </message>
    <message>
        <source>写EEPROM文件......</source>
        <translation>Writing EEPROM...</translation>
    </message>
    <message>
        <source>读EEPROM文件......</source>
        <translation>Reading EEPROM...</translation>
    </message>
    <message>
        <source>校验EEPROM文件......</source>
        <translation>Verifying EEPROM...</translation>
    </message>
    <message>
        <source>重载EEPROM文件......</source>
        <translation>Reloading EEPROM file...</translation>
    </message>
    <message>
        <source>检查片空......</source>
        <translation>Blank check...</translation>
    </message>
    <message>
        <source>器件不空！</source>
        <translation>Chip not blank!</translation>
    </message>
    <message>
        <source>读取熔丝设置......</source>
        <translation>Reading fuses...</translation>
    </message>
    <message>
        <source>写熔丝设置......</source>
        <translation>Writing fuses...</translation>
    </message>
    <message>
        <source>进入编程模式失败！</source>
        <translation>Could not enter programming mode!</translation>
    </message>
    <message>
        <source>请检查熔丝设置、电源、</source>
        <translation>Check the fuses, the power,</translation>
    </message>
    <message>
        <source>时钟和ISP电缆连接</source>
        <translation>the clock and the ISP cable</translation>
    </message>
    <message>
        <source>自动编程模式......</source>
        <translation>Auto program...</translation>
    </message>
    <message>
        <source>检测芯片......</source>
        <translation>Detecting chip...</translation>
    </message>
    <message>
        <source>保留EEPROM......</source>
        <translation>Keeping EEPROM...</translation>
    </message>
    <message>
        <source>已取消！</source>
        <translation>Cancelled!</translation>
    </message>
</context>
<context>
    <name>RuntimeServices</name>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>查找内容：</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>替换为：</source>
        <translation>Replace with:</translation>
    </message>
    <message>
        <source>十六进制字节（如 DE AD BE EF）</source>
        <translation>Hex bytes (such as DE AD BE EF)</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>查找下一个</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>全部替换</source>
        <translation>Replace all</translation>
    </message>
</context>
</TS>
