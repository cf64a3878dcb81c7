<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>HelpGuide</name>
    <message>
        <source>zh_CN</source>
        <extracomment>The language of this translation as program.ini names it: en</extracomment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>界面语言(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>界面语言将在下次启动本软件时更换。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示信息！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
