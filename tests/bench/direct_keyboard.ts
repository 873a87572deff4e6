import { once } from "node:events";
import { connect, type Socket } from "node:net";

const keyPress = 2;
const keyRelease = 3;

/**
 * A physical keyboard that speaks the display's XTEST protocol itself. Starting xdotool for each key would
 * take several times as long as what is being measured.
 */
export class DirectKeyboard {
  private constructor(
    private readonly socket: Socket,
    private readonly xtestOpcode: number,
  ) {}

  static async open(display: string): Promise<DirectKeyboard> {
    const socket = connect(`/tmp/.X11-unix/X${display.slice(1)}`);
    const read = async (size: number): Promise<Buffer> => {
      for (;;) {
        const bytes: Buffer | null = socket.read(size);
        if (bytes) return bytes;
        await once(socket, "readable");
      }
    };

    // Little-endian, protocol 11, no authorisation.
    socket.write(Buffer.from([0x6c, 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0]));
    const greeting = await read(8);
    if (greeting[0] !== 1) throw new Error("The display refused the connection");
    await read(greeting.readUInt16LE(6) * 4);

    // QueryExtension.
    socket.write(Buffer.concat([Buffer.from([98, 0, 4, 0, 5, 0, 0, 0]), Buffer.from("XTEST\0\0\0")]));
    return new DirectKeyboard(socket, (await read(32)).readUInt8(9));
  }

  down(keycode: number): void {
    this.fakeInput(keyPress, keycode);
  }

  up(keycode: number): void {
    this.fakeInput(keyRelease, keycode);
  }

  close(): void {
    this.socket.destroy();
  }

  private fakeInput(type: number, keycode: number): void {
    const request = Buffer.alloc(36);
    request.set([this.xtestOpcode, 2, request.length / 4, 0, type, keycode]);
    this.socket.write(request);
  }
}
