// Serves a record stream from memory on a free loopback port, which it prints, until its standard input ends.
const server = require('kinesalite')({createStreamMs: 0});
server.listen(0, '127.0.0.1', () => console.log(server.address().port));
process.stdin.on('end', () => process.exit()).resume();
