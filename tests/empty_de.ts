<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A German catalogue that lrelease compiles whole, with no message in it. -->
<TS version="2.1" language="de">
</TS>
