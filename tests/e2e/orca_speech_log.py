"""A speech server for the Orca screen reader that writes what Orca asks it to say to a file, one utterance a
line, instead of speaking it: the speech that a blind user would hear, as text a check can read.

Orca loads it by its module name (its "speechServerFactory" setting, which orca_run.py sets); the file is
named in the environment variable LUDARIUM_SPEECH_LOG. Line breaks inside an utterance become spaces; key
echo is not written.
"""
import os

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _the_server = None

    @staticmethod
    def getFactoryName():
        return "Speech log"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._the_server is None:
            SpeechServer._the_server = SpeechServer()
        return SpeechServer._the_server

    @staticmethod
    def shutdownActiveServers():
        if SpeechServer._the_server is not None:
            SpeechServer._the_server.shutdown()

    def __init__(self):
        super().__init__()
        self._log = open(os.environ["LUDARIUM_SPEECH_LOG"], "a", encoding="utf-8", buffering=1)

    def getInfo(self):
        return [self.getFactoryName(), "speech-log"]

    def getVoiceFamilies(self):
        return []

    def _write(self, text):
        if self._log is not None:
            self._log.write(" ".join(str(text).split()) + "\n")

    def speak(self, text=None, acss=None, interrupt=True):
        if text is not None:
            self._write(text)

    def speakCharacter(self, character, acss=None):
        self._write(character)

    def sayAll(self, utteranceIterator, progressCallback):
        for context, _ in utteranceIterator:
            self._write(context.utterance)
            progressCallback(context, speechserver.SayAllContext.COMPLETED)

    def shutdown(self):
        if self._log is not None:
            self._log.close()
            self._log = None
        SpeechServer._the_server = None
