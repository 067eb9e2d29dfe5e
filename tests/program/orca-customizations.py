# Orca for the tests: it speaks to nobody (a speech server with no sound
# device would hang), and writes what it would say, line by line, to its
# debug file, where the test reads it.
import orca.debug
import orca.settings

orca.settings.speechServerFactory = None
orca.settings.enableSpeech = True
orca.debug.debugLevel = orca.debug.LEVEL_INFO
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
