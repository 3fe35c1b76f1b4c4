<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>OverlayMouse</name>
    <message><source>Altitude</source><translation>Height</translation></message>
    <message><source>Menu</source><translation>Main menu</translation></message>
    <message><source>Enregistrer</source><translation>Record</translation></message>
    <message><source>Vue</source><translation>View</translation></message>
    <message><source>Sans nom</source><translation>Unnamed</translation></message>
    <message><source>Cap</source><translation>Heading</translation></message>
</context>
</TS>
